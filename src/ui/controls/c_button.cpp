/*
 * Turns pointer events into handler calls. An accepted press starts a frame count, from which
 * Update makes one first long click and then ever faster repeats, until EndPress resets it on
 * release, click or disabling. The click handler must pass the time guard, the double click
 * handler need not. A change of the enabled state goes through ApplyEnabled, which sets
 * interaction, press effect and grey or label colour together.
 */
#include "ui/controls/c_button.h"

#include <algorithm>

#include "base/numbers.h"
#include "engine/object/type_builder.h"
#include "ui/controls/c_button_effect.h"
#include "ui/core/game_ui_agent.h"
#include "ui/core/game_ui_util.h"
#include "ui/core/math_util.h"

namespace tz {
namespace {

// In frames: each frame of a long press shortens the time between repeats, down to the shortest.
constexpr float kRepeatSpeedUp = 0.25f;
constexpr float kShortestRepeat = 5;

}  // namespace

ENGINE_TYPE(CButton, "CButton") {
  DescribeCaption(type);
  type.Field<&CButton::icon_>("icon");
  type.Field<&CButton::red_tip_>("redTip");
  type.Field<&CButton::is_can_set_gray_>("isCanSetGray");
  type.Field<&CButton::disabled_label_color_>("disableTxtColor");
  type.Field<&CButton::click_time_protect_>("clickTimeProtect");
  type.Field<&CButton::long_click_threshold_>("longClickThreshold");
  type.Field<&CButton::open_button_effect_, &CButton::set_open_button_effect>("OpenButtonEffect");
  type.Field<&CButton::is_enabled_, &CButton::set_is_enabled>("IsEnabled");
  type.Field<&CButton::sound_>("Sound");
}

void CButton::CopyStateFrom(const engine::Object& original) {
  Button::CopyStateFrom(original);
  const auto& button = static_cast<const CButton&>(original);
  // The label of a disabled original may already be pale, so the copy takes the colour saved
  // earlier instead of capturing the pale one as normal.
  if (!button.is_enabled_) normal_label_color_ = button.normal_label_color_;
}

void CButton::Awake() {
  if (!is_can_set_gray_) CaptureLabelColor();
  Button::Awake();
  CButtonEffect::Switch(game_object(), false);  // until Start
  EndPress();
  if (!is_enabled_) ApplyEnabled();
}

void CButton::Start() {
  Button::Start();
  set_open_button_effect(open_button_effect_);
  if (label()) label()->set_raycast_target(false);
  if (red_tip_) red_tip_->set_raycast_target(false);
  if (icon_) icon_->set_raycast_target(true);
}

void CButton::OnDisable() {
  Button::OnDisable();
  EndPress();
}

void CButton::OnDestroy() {
  Button::OnDestroy();
  handlers_ = {};
}

void CButton::set_is_enabled(bool enabled) {
  if (std::exchange(is_enabled_, enabled) != enabled) ApplyEnabled();
}

void CButton::ApplyEnabled() {
  set_interactable(is_enabled_);
  // This also overwrites open_button_effect_, so when Start applies that field, a button that woke
  // disabled keeps its effect off.
  set_open_button_effect(is_enabled_);
  if (is_can_set_gray_) {
    GameUIUtil::SetGray(game_object(), !is_enabled_, true);
  } else if (label()) {
    // Has to come before the recolouring, which would lose the normal colour. Only the first
    // capture counts, so later calls change nothing.
    CaptureLabelColor();
    label()->set_color(is_enabled_ ? *normal_label_color_ : disabled_label_color_);
  }
}

void CButton::CaptureLabelColor() {
  if (label() && !normal_label_color_) normal_label_color_ = label()->color();
}

void CButton::set_open_button_effect(bool open) {
  open_button_effect_ = open;
  CButtonEffect::Switch(game_object(), open);
}

void CButton::ShowRedTip(bool show) {
  if (red_tip_) red_tip_->game_object().SetActive(show);
}

void CButton::OnPointerDown(const engine::PointerEvent& event) {
  Button::OnPointerDown(event);
  if (!Accepts(event)) return;
  GameUIAgent::PlaySound(sound_.value_or(""));
  pressed_ = true;
  first_long_click_pending_ = true;
  handlers_.down(event);
}

void CButton::OnPointerUp(const engine::PointerEvent& event) {
  Button::OnPointerUp(event);
  // Done before the test, so that a refused release still stops the long press.
  EndPress();
  if (Accepts(event)) handlers_.up(event);
}

void CButton::OnPointerExit(const engine::PointerEvent& event) {
  Button::OnPointerExit(event);
  handlers_.exit();
}

void CButton::OnPointerClick(const engine::PointerEvent& event) {
  Button::OnPointerClick(event);
  EndPress();
  if (!Accepts(event)) return;
  if (handlers_.click && PassesGuard()) handlers_.click(event);
  if (event.click_count == 2) handlers_.double_click(event);
}

bool CButton::PassesGuard() {
  if (click_time_protect_ == 0) return true;
  const int64_t now = MathUtil::GetTime();
  // With a guard of 3 and the last click at 100, a click at 101 leaves 3 - 1 = 2 and is held back,
  // while one at 103 leaves 0 and passes. A held click does not move last_click_time_, so it does
  // not lengthen the wait.
  const int64_t still_to_wait = click_time_protect_ - (now - last_click_time_);
  if (still_to_wait > 0) {
    handlers_.held(still_to_wait);
    return false;
  }
  last_click_time_ = now;
  return true;
}

void CButton::EndPress() {
  pressed_ = false;
  first_long_click_pending_ = false;
  held_frames_ = 0;
  repeat_interval_ = static_cast<float>(long_click_threshold_);
}

void CButton::Update() {
  if (!pressed_ || ++held_frames_ <= long_click_threshold_) return;
  if (std::exchange(first_long_click_pending_, false)) handlers_.first_long();
  if (!pressed_) return;  // the handler has hidden the button

  repeat_interval_ = std::max(kShortestRepeat, repeat_interval_ - kRepeatSpeedUp);
  // With a threshold of 30, the first long click comes on frame 31. The interval shrinks from
  // 29.75 there to 25 on frame 50, which brings the first repeat, and stays at 5 from frame 130
  // on.
  if (held_frames_ % base::ToInt(std::nearbyint(repeat_interval_)) == 0) handlers_.long_click();
}

}  // namespace tz
