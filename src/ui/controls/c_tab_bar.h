#pragma once

#include "ui/controls/c_check_box.h"
#include "ui/controls/c_sprite.h"

namespace tz {

// One tab: a check box whose caption, red tip and check mark change as it is switched.
class CTabBar : public CCheckBox {
  ENGINE_OBJECT(CTabBar, CCheckBox)

 public:
  void set_open_button_effect(bool open);

  // Both do nothing on a tab that lacks the part.
  void SetTabBarLabel(std::string text);
  void ShowRedTip(bool visible);

 protected:
  void Start() override;
  void OnChange(bool on) override;

 private:
  engine::Handle<CSprite> red_tip_;
  engine::Handle<engine::GameObject> check_mark_;
  engine::Vector2 normal_label_position_;
  engine::Vector2 selected_label_position_;
  engine::Vector2 normal_tip_position_;
  engine::Vector2 selected_tip_position_;
  engine::Color normal_label_color_ = engine::kWhite;
  engine::Color selected_label_color_ = engine::kWhite;
  bool open_button_effect_ = true;
};

}  // namespace tz
