/*
 * Opens and closes a list from a button, and turns picks in the list into a caption and a report.
 * A click toggles through Animate, which scales the list vertically and hides it when a closing
 * tween completes; Close does the same without a tween. Both share open_, which changes before any
 * animation starts and so states the intended end, not what is on screen. Clicking also selects
 * this object, so that a later deselection can close the list.
 */
#include "ui/containers/c_combo_box.h"

#include <algorithm>

#include "engine/object/type_builder.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/event_system.h"

namespace tz {
namespace {

using engine::Handle;
using engine::Tween;

constexpr int kOpenSortingOrder = 30000;

std::string CaptionOf(const script::Value& item) {
  if (const auto* const labelled = item.GetIf<ComboBoxBaseVO>()) return labelled->label;
  return item.is_nil() ? "" : item.ToString();
}

}  // namespace

ENGINE_TYPE(CComboBox, "CComboBox") {
  type.Field<&Self::button_>("button");
  type.Field<&Self::arrow_>("arrowSprite");
  type.Field<&Self::list_>("list");
  type.Field<&Self::keeps_list_height_>("isFixListHeigth");
  type.Field<&Self::style_>("style");
  // Position is registered together with its setter, because writing the field alone would leave
  // the list's pivot unchanged.
  type.Field<&Self::position_, &Self::set_position>("Pos", "_pos");
  type.Field<&Self::duration_>("duration");
  type.Field<&Self::max_height_>("maxHeight");
}

CButton& CComboBox::button() const {
  if (!button_) base::Throw("\"{}\" has no button", name());
  return *button_;
}

CList& CComboBox::list() const {
  if (!list_) base::Throw("\"{}\" has no list", name());
  return *list_;
}

void CComboBox::Awake() {
  // Close does nothing unless open_ is set, so it is set first to force the list into its
  // collapsed, hidden state.
  open_ = true;
  Close();
  const Handle<CComboBox> self = this;
  button().AddClick([self](const engine::PointerEvent&) {
    if (self) self->OnButtonClick();
  });
  list().AddSelect([self](engine::GameObject&, int index) {
    if (self) self->OnListSelect(index);
  });
}

void CComboBox::set_position(ComboPosition position) {
  position_ = position;
  // Scaling works around the pivot: at the top edge the list unrolls downwards, at the bottom edge
  // upwards.
  list().rect_transform().set_pivot({0.5f, position == ComboPosition::Below ? 1.0f : 0.0f});
}

std::shared_ptr<BaseRender> CComboBox::NewItemRender() const {
  return BaseRender::Create(list().item_render());
}

void CComboBox::set_item_render(const script::Value& renderer) {
  const BaseRender* const example = renderer.GetIf<BaseRender>();
  list().set_item_render(example ? example->type() : renderer);
}

void CComboBox::set_data(DataList data) {
  // The data goes in first, since both the height and the first selection depend on its count.
  list().set_data(std::move(data));
  if (!keeps_list_height_) FitListHeight();
  if (style_ == ComboStyle::Choose && list().data_count() > 0) list().set_select_index(0);
}

void CComboBox::FitListHeight() {
  CList& items = list();
  const engine::RectTransform& mask = items.MaskRect();
  // Padding lies between items only, so one is taken off again: 5 items of 30 with a pad of 4 give
  // 5 * 34 - 4 = 166. Mask insets of 6 above and below make it 178, and a maximum height of 150
  // cuts it to 150.
  float height = static_cast<float>(items.data_count()) * (items.item_size() + items.pad()).y;
  height -= items.pad().y;
  // The offsets of a mask on the list itself are no insets.
  if (&mask != &items.rect_transform()) {
    height += std::max(mask.offset_min().y, 0.0f) + std::max(-mask.offset_max().y, 0.0f);
  }
  items.set_height(max_height_ > 0 ? std::min(height, max_height_) : height);
}

void CComboBox::OnButtonClick() {
  if (const Handle<engine::Canvas> canvas = list().GetComponent<engine::Canvas>()) {
    canvas->set_sorting_layer_name("Top");
    canvas->set_sorting_order(kOpenSortingOrder);
  }
  list().game_object().SetActive(true);
  if (arrow_) {  // half a turn from where it stands, so that a click while it opens turns it back
    engine::Transform& arrow = arrow_->transform();
    arrow.set_local_rotation(arrow.local_rotation() * engine::Euler(0, 0, 180));
  }
  Animate(!open_);
  engine::EventSystem::SetSelected(game_object());
}

void CComboBox::Animate(bool open) {
  open_ = open;
  engine::Transform& transform = list().transform();
  // A reversal must stop the earlier tween, or both would scale the list. The completion looks at
  // open_ again, so a list that has been reopened is not hidden.
  Tween::KillAllOf(transform);
  Tween::ScaleY(transform, open ? 1 : 0, duration_).OnComplete([self = Handle(this)] {
    if (self && !self->open_) self->HideList();
  });
}

void CComboBox::Close() {
  // While a closing tween runs, open_ is already false; this then returns and leaves the hiding to
  // that tween.
  if (!std::exchange(open_, false) || !list_) return;
  Tween::KillAllOf(list_->transform());
  list_->transform().set_local_scale({1, 0, 1});
  HideList();
}

void CComboBox::HideList() {
  if (arrow_) arrow_->transform().set_local_rotation({});
  if (list_) list_->game_object().SetActive(false);
}

void CComboBox::OnListSelect(int index) {
  Animate(false);
  const script::Value item = list().data().At(index);
  if (style_ == ComboStyle::Choose) {
    button().set_text(CaptionOf(item));
    // The comparison is by index, and comes after the caption is set. Picks of 2, 2 and 0 give two
    // reports in a choice and three in a menu.
    if (std::exchange(chosen_index_, index) == index) return;
  }
  on_select_(item);
}

void CComboBox::OnDeselect(const engine::PointerEvent* cause) {
  if (!cause || !cause->hit_object) return;
  // A press on the button's own parts is left to its click, which toggles; closing here first
  // would make that click open the list again.
  if (!cause->hit_object->transform().IsChildOf(button().transform())) Close();
}

}  // namespace tz
