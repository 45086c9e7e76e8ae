/*
 * Moves the content by setting its anchored position and derives the rest from the rectangles that
 * result. Pointer and wheel handlers move it at once; LateUpdate then follows the scroll bars,
 * lets the content coast or spring back, and reports what has changed. Measure gives view and
 * content in one space, and Overshoot, built on it, tells how far the content is past an end.
 * velocity_ is gathered during a drag and used up by Coast after it.
 */
#include "engine/ui/controls/scroll_view.h"

#include <algorithm>

#include "engine/device/time.h"
#include "engine/object/type_builder.h"
#include "engine/ui/rect_geometry.h"

namespace engine {
namespace {

constexpr float kTolerance = 0.01f;  // distances below this are rounding
constexpr float kRestingSpeed = 1;
constexpr float kLongestStep = 0.1f;  // seconds

// How far the content gives when pulled that far past its end: ever less, and never a whole view.
float Give(float pull, float view_size) {
  if (view_size <= 0) return 0;
  // In a view of 100, a pull of 100 gives 1 - 1 / 1.55 of the view, about 35, and copysign keeps
  // the direction.
  return std::copysign((1 - 1 / (std::abs(pull) * 0.55f / view_size + 1)) * view_size, pull);
}

// One step of a critically damped spring that is `offset` away from rest. Answers the new offset.
float Spring(float offset, float& velocity, float smooth_time, float seconds) {
  const float stiffness = 2 / (smooth_time > 0.001f ? smooth_time : 0.001f);
  const float decay = std::exp(-stiffness * seconds);
  const float push = (velocity + stiffness * offset) * seconds;
  velocity = (velocity - stiffness * push) * decay;
  return (offset + push) * decay;
}

}  // namespace

ENGINE_TYPE(ScrollView, "Engine.ScrollView") {
  type.Field<&Self::content_>("content");
  type.Field<&Self::viewport_>("viewport");
  type.Field<&Self::horizontal_>("horizontal");
  type.Field<&Self::vertical_>("vertical");
  type.Field<&Self::movement_type_>("movementType");
  type.Field<&Self::elasticity_>("elasticity");
  type.Field<&Self::inertia_>("inertia");
  type.Field<&Self::deceleration_rate_>("decelerationRate");
  type.Field<&Self::scroll_sensitivity_>("scrollSensitivity");
  type.Field<&Self::horizontal_scrollbar_>("horizontalScrollbar");
  type.Field<&Self::vertical_scrollbar_>("verticalScrollbar");
}

RectTransform& ScrollView::view_rect() const { return viewport_ ? *viewport_ : rect_transform(); }

ScrollView::Frame ScrollView::Measure() const {
  const RectTransform& view = view_rect();
  if (!content_) return {view.rect(), view.rect()};
  const Rect content = BoundsIn(view, *content_);
  const Vector2 padding{std::max(view.rect().width - content.width, 0.0f),
                        std::max(view.rect().height - content.height, 0.0f)};
  // The pivot shares out the padding: content 60 wide in a view of 100 gets 40, and with a pivot
  // of 0.5 its left edge moves out by 20.
  const Vector2 corner = content.min() - padding * content_->pivot();
  return {view.rect(), Rect::MinMax(corner, corner + content.size() + padding)};
}

Vector2 ScrollView::Overshoot(Vector2 delta) const {
  if (movement_type_ == MovementType::Unrestricted) return {};
  const Frame frame = Measure();
  // A positive gap is empty space inside the view. With the view from 0 to 100 and the content
  // from 5 to 205 after the move, the shift is -5. As padded content is at least as large as the
  // view, both ends can't gape at once.
  const Vector2 start_gap = frame.content.min() + delta - frame.view.min();
  const Vector2 end_gap = frame.view.max() - frame.content.max() - delta;
  Vector2 shift;
  for (const int axis : {0, 1}) {
    if (!(axis == 0 ? horizontal_ : vertical_)) continue;
    if (start_gap[axis] > kTolerance) shift[axis] = -start_gap[axis];
    if (end_gap[axis] > kTolerance) shift[axis] = end_gap[axis];
  }
  return shift;
}

Vector2 ScrollView::normalized_position() const {
  const Frame frame = Measure();
  const Vector2 passed = frame.view.min() - frame.content.min();
  const Vector2 hidden = frame.content.size() - frame.view.size();
  Vector2 position;
  for (const int axis : {0, 1}) {
    // Values within the tolerance of an end snap to exactly 0 or 1. With the view from 0 to 100
    // and the content from -50 to 250, 50 of the 200 hidden units have passed, which gives 0.25.
    if (std::abs(passed[axis]) <= kTolerance) continue;
    if (hidden[axis] <= kTolerance) {
      position[axis] = passed[axis] > 0 ? 1 : 0;
    } else {
      const bool at_end = std::abs(hidden[axis] - passed[axis]) <= kTolerance;
      position[axis] = at_end ? 1 : passed[axis] / hidden[axis];
    }
  }
  return position;
}

void ScrollView::set_normalized_position(Vector2 position) {
  SetNormalized(0, position.x);
  SetNormalized(1, position.y);
}

// The inverse of normalized_position for one axis. It sets the position directly, so it also works
// along an axis that is switched off, and it accepts values outside 0 to 1.
void ScrollView::SetNormalized(int axis, float position) {
  if (!content_ || !std::isfinite(position)) return;
  const Frame frame = Measure();
  const Vector2 wanted = frame.view.min() - position * (frame.content.size() - frame.view.size());
  Vector2 moved = content_->anchored_position();
  moved[axis] += (wanted - frame.content.min())[axis];
  velocity_[axis] = 0;
  content_->set_anchored_position(moved);
}

void ScrollView::SetContentAnchoredPosition(Vector2 position) {
  if (!content_) return;
  const Vector2 now = content_->anchored_position();
  content_->set_anchored_position({horizontal_ && std::isfinite(position.x) ? position.x : now.x,
                                   vertical_ && std::isfinite(position.y) ? position.y : now.y});
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent& event) {
  // Pressing the button stops content that is still coasting, before any drag begins.
  if (event.button == PointerButton::Left) velocity_ = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (event.button != PointerButton::Left || !active_and_enabled() || !content_) return;
  const auto pointer = ScreenPointToLocal(view_rect(), event.position, event.press_camera);
  if (pointer) drag_ = {*pointer, content_->anchored_position()};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (event.button != PointerButton::Left || !drag_ || !content_) return;
  const auto pointer = ScreenPointToLocal(view_rect(), event.position, event.press_camera);
  if (!pointer) return;
  // Worked out from the start of the drag and not from the last event, so the resistance past an
  // end does not add up and the content returns with the pointer.
  Vector2 position = drag_->content_start + *pointer - drag_->pointer_start;
  const Vector2 back = Overshoot(position - content_->anchored_position());
  // First back to the end exactly, where Clamped leaves it; Elastic then gives way by a part of
  // the pull.
  position += back;
  if (movement_type_ == MovementType::Elastic) {
    const Rect view = view_rect().rect();
    position -= Vector2(Give(back.x, view.width), Give(back.y, view.height));
  }
  SetContentAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (event.button == PointerButton::Left) drag_.reset();
}

void ScrollView::OnScroll(const PointerEvent& event) {
  if (!content_) return;
  Vector2 delta = -event.scroll_delta * scroll_sensitivity_;
  // Without vertical scrolling, a mostly vertical wheel movement scrolls sideways.
  if (!vertical_ && std::abs(delta.y) > std::abs(delta.x)) delta.x = -delta.y;
  velocity_ = {};
  // The overshoot is added in full, so in Elastic too the wheel stops at the end.
  SetContentAnchoredPosition(content_->anchored_position() + delta + Overshoot(delta));
}

void ScrollView::Coast(float seconds) {
  const Vector2 back = Overshoot();
  if (back == Vector2() && velocity_ == Vector2()) return;

  Vector2 delta;
  for (const int axis : {0, 1}) {
    float& speed = velocity_[axis];
    if (!std::isfinite(speed)) speed = 0;
    if (movement_type_ == MovementType::Elastic && back[axis] != 0) {
      // The spring works on the distance past the end, which is -back. At 30 past, back is -30; if
      // the spring leaves 25, the content moves by -5.
      const float offset = Spring(-back[axis], speed, elasticity_, seconds);
      const bool settled = std::abs(offset) < 10 * kTolerance;
      delta[axis] = back[axis] + (settled ? 0 : offset);
      if (settled) speed = 0;
    } else {
      // A power of the time makes the slowdown independent of the frame rate: at 0.135 a second, a
      // step of 0.1 seconds leaves about 82 percent of the speed.
      speed *= inertia_ ? std::pow(Fraction(deceleration_rate_), seconds) : 0;
      if (std::abs(speed) < kRestingSpeed) speed = 0;
      delta[axis] = speed * seconds;
    }
  }
  if (movement_type_ == MovementType::Clamped) {
    const Vector2 stop = Overshoot(delta);
    delta += stop;
    // Takes the speed away along the axis that hit an end and keeps the other.
    velocity_ *= Vector2(stop.x == 0, stop.y == 0);
  }
  SetContentAnchoredPosition(content_->anchored_position() + delta);
}

void ScrollView::LateUpdate() {
  if (!content_) return;
  // Comes ahead of Coast and UpdateScrollbars, which would otherwise overwrite a bar's new value
  // before it was read.
  FollowScrollbars();
  const float seconds = Time::unscaled_delta_time();
  if (seconds > 0 && !drag_) Coast(std::min(seconds, kLongestStep));
  if (!content_) return;

  const Vector2 position = content_->anchored_position();
  if (seconds > 0 && drag_ && inertia_) {
    // Blends in the speed of this frame, by a fifth in a frame of 0.02 seconds, so one jerky frame
    // does not decide the speed at release, and holding still lets it fade.
    velocity_ = Lerp(velocity_, (position - last_position_) / seconds, seconds * 10);
  }
  last_position_ = position;

  const Frame frame = Measure();
  // last_frame_ starts out empty, which differs from any frame, so the first pass counts as a
  // change.
  const bool changed = std::exchange(last_frame_, frame) != frame;
  UpdateScrollbars();
  if (changed) on_value_changed_(normalized_position());
}

void ScrollView::FollowScrollbars() {
  for (const int axis : {0, 1}) {
    const Handle<Scrollbar>& bar = axis == 0 ? horizontal_scrollbar_ : vertical_scrollbar_;
    // A value other than the one this view wrote last means that something else has moved the bar.
    // Before the first write there is nothing to compare with, and the bar is ignored.
    if (bar && bar_values_[axis] && bar->value() != bar_values_[axis]) {
      SetNormalized(axis, bar->value());
    }
  }
}

// The handle shrinks while the content is pulled past an end.
void ScrollView::UpdateScrollbars() {
  for (const int axis : {0, 1}) {
    // A copy of the handle, as the calls below may run code that gives this view another bar.
    const Handle<Scrollbar> bar = axis == 0 ? horizontal_scrollbar_ : vertical_scrollbar_;
    bar_values_[axis].reset();
    if (!bar) continue;
    const Frame frame = Measure();
    // With a view of 100, content of 400 and a pull of 20 past an end, the size is 80 / 400 = 0.2
    // instead of 0.25.
    const float in_view = frame.view.size()[axis] - std::abs(Overshoot()[axis]);
    const float value = Fraction(normalized_position()[axis]);
    bar_values_[axis] = value;
    bar->set_size(in_view / frame.content.size()[axis]);
    if (bar) bar->set_value(value);
  }
}

void ScrollView::OnDisable() {
  drag_.reset();
  velocity_ = {};
}

}  // namespace engine
