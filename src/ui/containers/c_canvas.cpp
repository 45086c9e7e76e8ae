/*
 * Moves a container's content by call, by tween or by drag, and tells its listeners what happened.
 * The scrolling calls first go through StopMovement, so a new target replaces a running tween
 * instead of competing with it. Changes of position arrive in OnValueChanged, which passes them on
 * and works out from the previous position whether an end was reached or left. The scroll bars'
 * alpha is updated once a frame, after the base class has done its own late update.
 */
#include "ui/containers/c_canvas.h"

#include <algorithm>

#include "engine/object/type_builder.h"
#include "engine/tween/tween.h"
#include "script/value.h"
#include "ui/core/game_ui_util.h"

namespace tz {
namespace {

using engine::Axis;
using engine::Handle;
using engine::RectTransform;
using engine::Tween;
using engine::Vector2;

constexpr float kRestingSpeed = 0.01f;
constexpr float kFadePerFrame = 0.03f;

void Discard(engine::GameObject& object) {
  engine::Destroy(object);
  object.SetActive(false);
}

}  // namespace

ENGINE_TYPE(CCanvas, "CCanvas") {
  type.Field<&Self::auto_alpha_scroll_bar_>("autoAlphaScrollBar");
  type.Field<&Self::ease_>("ease");
  type.Field<&Self::ease_time_>("easeTime");
  type.Field<&Self::horizontal_limit_>("horizontalLimit");
  type.Field<&Self::vertical_limit_>("verticalLimit");
}

void CCanvas::OnDestroy() {
  CContainer::OnDestroy();
  StopMovement();
  handlers_ = {};
}

void CCanvas::StopMovement() {
  ScrollView::StopMovement();
  // Content is tested here instead of fetched with RequiredContent, which throws when it is
  // missing; OnDestroy also comes this way.
  if (content()) Tween::KillAllOf(*content());
}

void CCanvas::ScrollToLeft(bool anim, VoidDelegate done) {
  ScrollToEnd(Axis::Horizontal, 0, anim, std::move(done));
}

void CCanvas::ScrollToRight(bool anim, VoidDelegate done) {
  ScrollToEnd(Axis::Horizontal, 1, anim, std::move(done));
}

void CCanvas::ScrollToTop(bool anim, VoidDelegate done) {
  ScrollToEnd(Axis::Vertical, 1, anim, std::move(done));
}

void CCanvas::ScrollToBottom(bool anim, VoidDelegate done) {
  ScrollToEnd(Axis::Vertical, 0, anim, std::move(done));
}

// `end` is a normalised position: 0 is the left or the bottom, 1 the right or the top. Both
// accessors work on the canvas and ignore the transform they are given. They hold a handle and
// test it, so a tween step that comes after the canvas has gone does nothing.
void CCanvas::ScrollToEnd(Axis axis, float end, bool anim, VoidDelegate done) {
  StopMovement();
  const Handle<CCanvas> self = this;
  const auto get = [self, axis](RectTransform&) {
    return self ? self->normalized_position()[IndexOf(axis)] : 0.0f;
  };
  const auto set = [self, axis](RectTransform&, float position) {
    if (self && axis == Axis::Horizontal) self->set_horizontal_normalized_position(position);
    if (self && axis == Axis::Vertical) self->set_vertical_normalized_position(position);
  };
  if (anim) {
    // The tween runs on the content, where StopMovement finds it.
    Tween::To(RequiredContent(), get, set, end, ease_time_).SetEase(ease_).OnComplete(done);
  } else {
    set(RequiredContent(), end);
    done();
  }
}

void CCanvas::ScrollTo(Vector2 position, bool anim, VoidDelegate done) {
  StopMovement();
  // The target is an anchored position of the content, not a normalised one. It is clamped before
  // the tween starts, so the tween does not head for a point past the edge.
  if (movement_type() != engine::MovementType::Unrestricted) position = ClampPosition(position);
  if (anim) {
    Tween::To(RequiredContent(), &RectTransform::anchored_position,
              &RectTransform::set_anchored_position, position, ease_time_)
        .SetEase(ease_)
        .OnComplete(std::move(done));
  } else {
    SetContentAnchoredPosition(position);
    done();
  }
}

void CCanvas::Scroll(Vector2 delta, bool anim, VoidDelegate done) {
  // Subtracting makes the delta a movement of the view, not of the content: from (0, 0), a delta
  // of (0, -50) aims at (0, 50), which is 50 further down.
  ScrollTo(content_position() - delta, anim, std::move(done));
}

// Keeps x within [-hidden.x, 0] and y within [0, hidden.y]. Content of 300 by 800 in a view of 200
// by 500 hides (100, 300), so (-150, 350) becomes (-100, 300). GetBounds measures again if the
// content is marked as changed, so children added in this frame count.
Vector2 CCanvas::ClampPosition(Vector2 position) {
  const Vector2 hidden = GetBounds() - view_rect().rect().size();
  return {std::min(0.0f, std::max(position.x, -std::abs(hidden.x))),
          std::max(0.0f, std::min(position.y, std::abs(hidden.y)))};
}

void CCanvas::Clear() {
  // The loop runs over a copy, and tests each child, because switching one off can run code that
  // alters the others.
  const std::vector<engine::Transform*> children = RequiredContent().children();
  for (const engine::Transform* child : children) {
    if (child->alive()) Discard(child->game_object());
  }
  ContentChanged();
}

void CCanvas::ClearTopChild(bool need_reset_content) {
  if (child_count() > 0) Discard(RequiredContent().GetChild(0).game_object());
  if (need_reset_content) ContentChanged();
}

// With a vertical limit of (0.2, 0.8) and a position of 0.1, a pointer delta of +5 becomes a
// motion of -5 and is refused, while -5 passes. One axis beyond its limit is enough to refuse the
// whole event, the other axis included.
bool CCanvas::IsBeyondLimit(Vector2 pointer_delta) const {
  const auto beyond = [](Vector2 limit, float position, float motion) {
    if (limit == Vector2()) return false;
    return (position <= limit.x && motion < 0) || (position >= limit.y && motion > 0);
  };
  // The lower limit stops leftward motion, but upward motion; screens are tuned to that.
  const Vector2 position = normalized_position();
  return (horizontal() && beyond(horizontal_limit_, position.x, pointer_delta.x)) ||
         (vertical() && beyond(vertical_limit_, position.y, -pointer_delta.y));
}

void CCanvas::OnDrag(const engine::PointerEvent& event) {
  if (IsBeyondLimit(event.delta)) return;
  ScrollView::OnDrag(event);
  handlers_.drag(nullptr);
}

void CCanvas::OnValueChanged(Vector2 normalized_position) {
  handlers_.position(normalized_position);
  for (const int axis : {0, 1}) {
    if (!(axis == 0 ? horizontal() : vertical())) continue;
    const float now = engine::Fraction(normalized_position[axis]);
    // The stored position starts at -1, below both ends. A first value of 1 therefore reports
    // true, 0.5 reports false, and 0 reports nothing. A jump from 0 straight to 1 reports only the
    // arrival.
    const float before = std::exchange(previous_position_[axis], now);
    if ((now <= 0 && before > 0) || (now >= 1 && before < 1)) {
      handlers_.bound(true);
    } else if ((now > 0 && before <= 0) || (now < 1 && before >= 1)) {
      handlers_.bound(false);
    }
  }
}

void CCanvas::LateUpdate() {
  ScrollView::LateUpdate();
  if (auto_alpha_scroll_bar_ && (horizontal_scrollbar() || vertical_scrollbar())) FadeScrollBars();
}

void CCanvas::FadeScrollBars() {
  const bool moving =
      std::abs(velocity().x) > kRestingSpeed || std::abs(velocity().y) > kRestingSpeed;
  // The step is per frame, not per second: from full alpha the bars are gone after 34 resting
  // frames, and any movement restores them at once.
  bar_alpha_ = moving ? 1 : std::max(bar_alpha_ - kFadePerFrame, 0.0f);
  for (const Handle<engine::Scrollbar>& bar : {horizontal_scrollbar(), vertical_scrollbar()}) {
    if (bar) GameUIUtil::SetGroupAlpha(bar->game_object(), bar_alpha_);
  }
}

}  // namespace tz
