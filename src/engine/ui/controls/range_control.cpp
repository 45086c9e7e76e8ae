/*
 * Holds a value and turns it into anchors along one axis, and pointer positions back into
 * fractions of that axis. Derived controls supply Constrain and ShowValue; the setters here store
 * a setting and call ShowValue to redraw. Direction is dealt with in Span and PointerAlong, so
 * derived code can measure from the start of the track.
 */
#include "engine/ui/controls/range_control.h"

#include "engine/object/type_builder.h"
#include "engine/ui/rect_geometry.h"

namespace engine {

ENGINE_TYPE(RangeControl, "Engine.RangeControl") {
  type.Field<&Self::value_, &Self::set_value>("value");
  type.Field<&Self::direction_, &Self::set_direction>("direction");
  type.Field<&Self::handle_rect_, &Self::set_handle_rect>("handleRect");
}

void RangeControl::set_value(float value) {
  value = Constrain(value);
  // The value is stored before the listeners run, and setting the same one again raises no event.
  if (std::exchange(value_, value) == value) return;
  ShowValue();
  on_value_changed_(value);
}

void RangeControl::set_direction(RangeDirection direction) {
  direction_ = direction;
  ShowValue();
}

void RangeControl::set_handle_rect(Handle<RectTransform> handle) {
  handle_rect_ = std::move(handle);
  ShowValue();
}

// Constrains the value afresh, then draws in any case, since set_value does not draw an unchanged
// value.
void RangeControl::Refresh() {
  set_value(value_);
  ShowValue();
}

int RangeControl::axis() const {
  return direction_ == RangeDirection::BottomToTop || direction_ == RangeDirection::TopToBottom;
}

bool RangeControl::reversed() const {
  return direction_ == RangeDirection::RightToLeft || direction_ == RangeDirection::TopToBottom;
}

void RangeControl::Span(const Handle<RectTransform>& part, float from, float to) const {
  if (!part) return;
  Vector2 min{0, 0};
  Vector2 max{1, 1};
  // Reversed, a span from 0.2 to 0.5 gets the anchors 0.5 and 0.8. The other axis stays filled
  // from 0 to 1.
  min[axis()] = reversed() ? 1 - to : from;
  max[axis()] = reversed() ? 1 - from : to;
  part->SetAnchors(min, max);
}

std::optional<float> RangeControl::PointerAlong(const Handle<RectTransform>& part,
                                                const PointerEvent& event) const {
  const RectTransform* const parent = part ? RectTransform::Of(part->parent().get()) : nullptr;
  const RectTransform& track = parent ? *parent : rect_transform();
  const std::optional<Vector2> local =
      ScreenPointToLocal(track, event.position, event.press_camera);
  const float length = track.rect().size()[axis()];
  if (!local || length <= 0) return std::nullopt;
  const float along = (*local - track.rect().min())[axis()] / length;
  // Not clamped: a pointer beyond the track gives less than 0 or more than 1.
  return reversed() ? 1 - along : along;
}

bool RangeControl::IsOnHandle(const PointerEvent& event) const {
  return handle_rect_ && ContainsScreenPoint(*handle_rect_, event.position, event.press_camera);
}

void RangeControl::OnEnable() {
  Selectable::OnEnable();
  ShowValue();
}

}  // namespace engine
