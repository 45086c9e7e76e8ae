/*
 * Shows a list item's selected state and passes its pointer events to the owner's delegates. A
 * press runs the logic handler first, and the flag it leaves decides whether the click is
 * delivered.
 */
#include "ui/containers/c_base_render.h"

#include "engine/object/type_builder.h"
#include "ui/core/game_ui_agent.h"

namespace tz {

ENGINE_TYPE(CBaseRender, "CBaseRender") {
  type.Field<&Self::select_hide_>("selectHide");
  type.Field<&Self::source_bg_>("sourceBg");
  type.Field<&Self::select_bg_>("selectBg");
  type.Field<&Self::default_label_>("defaultLabel");
  type.Field<&Self::sound_>("Sound", "_sound");
}

void CBaseRender::OnDestroy() {
  CSprite::OnDestroy();
  handlers_ = {};
}

void CBaseRender::set_select(bool select) {
  // The exchange comes first so that any call clears the flag; a fresh item given false still
  // updates its look and notifies.
  if (!std::exchange(force_select_, false) && select == select_) return;
  select_ = select;
  if (select_hide_) (source_bg_ ? *source_bg_ : *this).set_alpha(select ? 0 : 1);
  if (select_bg_) {
    select_bg_->set_alpha(1);
    select_bg_->game_object().SetActive(select);
  }
  handlers_.select(select);
}

void CBaseRender::set_default_text(std::string text) {
  if (default_label_) default_label_->set_text(std::move(text));
}

void CBaseRender::OnPointerDown(const engine::PointerEvent& event) {
  GameUIAgent::PlaySound(sound_.value_or(""));
  if (!handlers_.logic_click) return;
  // Reset before the handler runs, so a veto made inside it lasts until the click.
  click_is_valid_ = true;
  handlers_.logic_click(event);
}

void CBaseRender::OnPointerClick(const engine::PointerEvent& event) {
  if (click_is_valid_) handlers_.click(event);
}

engine::Vector2 CBaseRender::PivotOffset() const {
  const float pivot = rect_transform().pivot().x;
  // At 200 by 100 with pivot x 0.25, this gives (50, -75).
  return {width() * pivot, -height() * (1 - pivot)};
}

void CBaseRender::Place(const CBaseRender& pattern, int index, engine::Vector2 position) {
  // Selection and handlers are left as they were.
  index_ = index;
  set_name(pattern.name() + std::to_string(index));
  rect_transform().set_anchored_position_3d({position, 0});
  game_object().SetActive(true);
}

}  // namespace tz
