/*
 * Keeps a tab's look in step with its state. OnChange moves and recolours the caption, moves the
 * red tip and switches the check mark, and passes over a part that is absent. Whether the red tip
 * is visible does not depend on the state: that is left to ShowRedTip.
 */
#include "ui/controls/c_tab_bar.h"

#include "engine/object/type_builder.h"
#include "ui/controls/c_button_effect.h"

namespace tz {

ENGINE_TYPE(CTabBar, "CTabBar") {
  type.Field<&CTabBar::red_tip_>("redTip");
  type.Field<&CTabBar::check_mark_>("checkMarkObject");
  type.Field<&CTabBar::normal_label_position_>("normalLabelPos");
  type.Field<&CTabBar::selected_label_position_>("selectLabelPos");
  type.Field<&CTabBar::normal_tip_position_>("normaltTipPos");
  type.Field<&CTabBar::selected_tip_position_>("selectTipPos");
  type.Field<&CTabBar::normal_label_color_>("nomalLabelColor");
  type.Field<&CTabBar::selected_label_color_>("selectLabelColor");
  type.Field<&CTabBar::open_button_effect_, &CTabBar::set_open_button_effect>("OpenButtonEffect",
                                                                              "_openButtonEffect");
}

void CTabBar::Start() {
  CCheckBox::Start();
  // Without this, the default of true would never reach CButtonEffect on a tab whose setter nobody
  // has called.
  set_open_button_effect(open_button_effect_);
}

void CTabBar::set_open_button_effect(bool open) {
  open_button_effect_ = open;
  CButtonEffect::Switch(game_object(), open);
}

void CTabBar::SetTabBarLabel(std::string text) {
  if (label()) set_text(std::move(text));
}

void CTabBar::ShowRedTip(bool visible) {
  if (red_tip_) red_tip_->game_object().SetActive(visible);
}

void CTabBar::OnChange(bool on) {
  CCheckBox::OnChange(on);
  // The base call runs the handlers. If one of them turns a tab off that was just turned on, the
  // argument still says true, and using it would leave an unselected tab with the selected look.
  on = is_on();  // a handler may have switched it back

  if (engine::Text* const caption = label().get()) {
    caption->rect_transform().set_anchored_position(on ? selected_label_position_
                                                       : normal_label_position_);
    caption->set_color(on ? selected_label_color_ : normal_label_color_);
  }
  // The tip is moved even while hidden, so it is in the right place when ShowRedTip shows it.
  if (red_tip_) {
    red_tip_->rect_transform().set_anchored_position(on ? selected_tip_position_
                                                        : normal_tip_position_);
  }
  if (check_mark_) check_mark_->SetActive(on);
}

}  // namespace tz
