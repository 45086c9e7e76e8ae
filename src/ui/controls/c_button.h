#pragma once

#include <cstdint>
#include <optional>

#include "engine/ui/controls/button.h"
#include "ui/controls/c_sprite.h"
#include "ui/controls/captioned.h"
#include "ui/core/handlers.h"

namespace tz {

// The button of every screen: a sound, a press effect, long presses, and a guard against clicks
// that follow each other too closely.
class CButton : public Captioned<Sized<engine::Button>> {
  ENGINE_OBJECT(CButton, engine::Button)

 public:
  void AddClick(PointerDelegate handler) { handlers_.click = std::move(handler); }
  void RemoveClick() { handlers_.click = nullptr; }
  void AddMouseDown(PointerDelegate handler) { handlers_.down = std::move(handler); }
  void RemoveMouseDown() { handlers_.down = nullptr; }
  void AddMouseUp(PointerDelegate handler) { handlers_.up = std::move(handler); }
  void RemoveMouseUp() { handlers_.up = nullptr; }
  void AddPointExitCallBack(VoidDelegate handler) { handlers_.exit = std::move(handler); }
  void RemovePointExitCallBack() { handlers_.exit = nullptr; }

  // Follows the second click's own handler, and is not held back by the guard.
  void AddDoubleClick(PointerDelegate handler) { handlers_.double_click = std::move(handler); }
  void RemoveDoubleClick() { handlers_.double_click = nullptr; }

  // The first runs once when the button has been held long enough, the second ever faster after it.
  void AddFirstLongClick(VoidDelegate handler) { handlers_.first_long = std::move(handler); }
  void RemoveFirstLongClick() { handlers_.first_long = nullptr; }
  void AddLongClick(VoidDelegate handler) { handlers_.long_click = std::move(handler); }
  void RemoveLongClick() { handlers_.long_click = nullptr; }

  // Told the seconds still to wait, for each click that the guard holds back.
  using TimeProtectHandler = base::Callback<void(int64_t seconds)>;
  void AddTimeProtectCallBack(TimeProtectHandler handler) { handlers_.held = std::move(handler); }
  void RemoveTimeProtectCallBack() { handlers_.held = nullptr; }
  void ClearCD() { last_click_time_ = 0; }

  // A button that is not enabled takes no press, and is grey or has a pale label.
  bool is_enabled() const { return is_enabled_; }
  void set_is_enabled(bool enabled);

  void set_open_button_effect(bool open);
  void set_sound(OptionalText key) { sound_ = std::move(key); }
  void ShowRedTip(bool show);

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  void OnPointerClick(const engine::PointerEvent& event) override;

  void CopyStateFrom(const engine::Object& original) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Handlers {
    PointerDelegate down, up, click, double_click;
    VoidDelegate exit, first_long, long_click;
    TimeProtectHandler held;
  };

  void ApplyEnabled();
  void CaptureLabelColor();
  void EndPress();
  bool PassesGuard();

  engine::Handle<CSprite> icon_;
  engine::Handle<CSprite> red_tip_;
  bool is_can_set_gray_ = true;
  engine::Color disabled_label_color_{225 / 255.0f, 225 / 255.0f, 225 / 255.0f};
  int click_time_protect_ = 0;     // seconds
  int long_click_threshold_ = 30;  // frames
  bool open_button_effect_ = true;
  bool is_enabled_ = true;
  OptionalText sound_ = kDefaultPressSound;
  Handlers handlers_;

  std::optional<engine::Color> normal_label_color_;
  int64_t last_click_time_ = 0;
  bool pressed_ = false;
  bool first_long_click_pending_ = false;
  int held_frames_ = 0;
  float repeat_interval_ = 0;  // frames
};

}  // namespace tz
