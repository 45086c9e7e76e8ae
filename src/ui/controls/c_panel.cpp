/*
 * Routes the panel's sorting order and raycaster through one canvas, which is added on first
 * demand and then cached. The close button's click goes to whichever handler is registered at that
 * moment, so a handler may be set or swapped before or after Awake.
 */
#include "ui/controls/c_panel.h"

#include "engine/object/type_builder.h"
#include "ui/core/game_ui_util.h"

namespace tz {

ENGINE_TYPE(CPanel, "CPanel") {
  type.Field<&CPanel::close_button_>("btnClose");
  type.Field<&CPanel::title_>("txtTitle");
}

void CPanel::Awake() {
  UiComponent::Awake();
  if (!close_button_) return;
  close_button_->set_sound("mainTab");
  // The click holds a handle instead of a bare pointer, so a click that arrives after the panel is
  // gone does nothing.
  close_button_->AddClick([self = engine::Handle(this)](const engine::PointerEvent&) {
    if (self) self->on_close_();
  });
}

void CPanel::OnDestroy() {
  RemoveClose();
  RemoveSortingOrderChange();
}

engine::Canvas& CPanel::canvas() {
  if (!canvas_) canvas_ = GameUIUtil::AddCanvas(game_object(), 0, 0);
  return *canvas_;
}

engine::GraphicRaycaster& CPanel::raycaster() {
  return canvas().game_object().GetOrAddComponent<engine::GraphicRaycaster>();
}

void CPanel::set_sorting_order(int order) {
  canvas().set_override_sorting(true);
  canvas().set_sorting_order(order);
  on_sorting_order_(order);
}

void CPanel::ShowClose(bool show) {
  if (close_button_) close_button_->game_object().SetActive(show);
}

void CPanel::SetTitle(std::string title) {
  if (title_) title_->set_text(std::move(title));
}

}  // namespace tz
