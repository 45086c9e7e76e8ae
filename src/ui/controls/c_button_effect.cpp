/*
 * Tweens an object's scale when the left button goes down or up on it, each time starting from the
 * rest scale, and restores that scale when the effect is disabled.
 */
#include "ui/controls/c_button_effect.h"

#include "engine/object/type_builder.h"
#include "ui/core/game_ui_util.h"

namespace tz {

ENGINE_TYPE(CButtonEffect, "CButtonEffect") {
  type.Field<&CButtonEffect::press_down_time_>("pressDownTime");
  type.Field<&CButtonEffect::press_down_scale_>("pressDownScale");
  type.Field<&CButtonEffect::press_down_ease_>("pressDownEase");
  type.Field<&CButtonEffect::press_up_time_>("pressUpTime");
  type.Field<&CButtonEffect::press_up_scale_>("pressUpScale");
  type.Field<&CButtonEffect::press_up_ease_>("pressUpEase");
}

void CButtonEffect::Switch(engine::GameObject& object, bool on) {
  if (on) {
    GameUIUtil::AddButtonEffect(object);
  } else if (const auto effect = object.GetComponent<CButtonEffect>()) {
    effect->set_enabled(false);
  }
}

void CButtonEffect::OnPointerDown(const engine::PointerEvent& event) {
  if (event.button != engine::PointerButton::Left) return;
  ScaleFromRest(press_down_scale_, press_down_time_, press_down_ease_);
}

void CButtonEffect::OnPointerUp(const engine::PointerEvent& event) {
  if (event.button != engine::PointerButton::Left) return;
  ScaleFromRest(press_up_scale_, press_up_time_, press_up_ease_);
}

void CButtonEffect::Clear() {
  if (tween_) tween_->Kill();
  // A killed tween may have stopped part way, so the scale is set back by hand.
  transform().set_local_scale(rest_scale_);
}

void CButtonEffect::ScaleFromRest(float factor, float seconds, engine::Ease ease) {
  Clear();
  // The factor applies to the rest scale, not the current one, so quick presses do not add up: at
  // a rest scale of 2, each press aims for 2 * 0.95 = 1.9.
  tween_ =
      engine::Tween::Scale(transform(), rest_scale_ * factor, seconds).SetEase(ease).SetId(id());
}

}  // namespace tz
