/*
 * Keeps the selected index and the toggles' on states in step. A selection starts either with
 * set_select_index, which switches the toggles, or with a toggle that goes on by itself, which
 * OnToggleChange turns into an index. The first route sets off the second through the change
 * events, and the loop ends because the index is already updated by then. ignore_callback_
 * silences the handlers and cuts the second route. New toggles are copies of pattern_, and
 * Reposition lays out the active ones.
 */
#include "ui/controls/c_toggle_group.h"

#include <algorithm>

#include "engine/object/type_builder.h"
#include "engine/scene/instantiate.h"
#include "ui/controls/c_tab_bar.h"
#include "ui/core/game_ui_util.h"

namespace tz {
namespace {

using engine::Handle;
using engine::Toggle;

void SetCaption(const Handle<Toggle>& toggle, std::string text) {
  const Handle<CCheckBox> box = toggle.As<CCheckBox>();
  if (box && box->label()) box->set_text(std::move(text));
}

}  // namespace

ENGINE_TYPE(CToggleGroup, "CToggleGroup") {
  type.Field<&CToggleGroup::columns_>("columns");
  type.Field<&CToggleGroup::pad_>("pad");
  type.Field<&CToggleGroup::pattern_>("toggleRender");
  type.Field<&CToggleGroup::toggles_>("toggleList");
  type.Field<&CToggleGroup::auto_layout_>("autoLayout");
}

void CToggleGroup::Awake() {
  ToggleGroup::Awake();
  SetAllTogglesOff();
  for (int i = 0; i < count(); ++i) {
    const Handle<Toggle> toggle = At(i);
    // A toggle that wakes after its group has not joined it yet.
    if (toggle && !toggle->awake() && i != select_index_) toggle->set_is_on(false);
    if (toggle) Watch(*toggle);
  }
}

void CToggleGroup::OnDestroy() {
  ToggleGroup::OnDestroy();
  pattern_ = nullptr;
  toggles_.clear();
  RemoveSelect();
  RemoveDoubleSelect();
}

// The handle can also be empty for a valid index, when the listed toggle has been destroyed, so
// callers test the result.
Handle<Toggle> CToggleGroup::At(int index) const {
  return index >= 0 && index < count() ? toggles_[index] : nullptr;
}

void CToggleGroup::set_select_index(int index) {
  if (index < 0 || index >= count()) return;
  if (index == select_index_) {
    if (!ignore_callback_) on_double_select_(index);
    return;
  }
  // The order matters. Going from 0 to 2, toggle 0 goes off, the index becomes 2, then toggle 2
  // goes on. Its event searches for the first toggle that is on, finds 2, and ends in the branch
  // above. With toggle 0 still on, the search could find 0 instead.
  if (const Handle<Toggle> previous = At(select_index_)) previous->set_is_on(false);
  select_index_ = index;
  if (const Handle<Toggle> chosen = At(index)) chosen->set_is_on(true);
  if (!ignore_callback_) OnSelectChange();
}

void CToggleGroup::SetSelect(int index) {
  // Covers the change events that the toggles raise during the call as well, so OnToggleChange
  // stays out of it.
  const RaisedFlag quiet(ignore_callback_);
  set_select_index(index);
}

void CToggleGroup::Watch(Toggle& toggle) {
  const auto relay = [self = Handle(this)](bool on) {
    if (self) self->OnToggleChange(on);
  };
  const BoolDelegate handler(relay, lifeline());
  toggle.on_value_changed().Remove(handler);  // one added before the group woke
  toggle.on_value_changed().Add(handler);
}

void CToggleGroup::OnToggleChange(bool on) {
  // A switch raises an off event for one toggle and an on event for another; the on event alone is
  // enough to find the new index.
  if (!on || ignore_callback_) return;
  const auto first_on = std::ranges::find_if(
      toggles_, [](const Handle<Toggle>& toggle) { return toggle && toggle->is_on(); });
  // If no toggle is on any more, the search yields count(), which set_select_index rejects as out
  // of range.
  set_select_index(static_cast<int>(first_on - toggles_.begin()));
}

Toggle& CToggleGroup::Add(int index) {
  if (index > count()) base::Throw("the index {} lies beyond the {} toggles", index, count());
  if (!pattern_) base::Throw("\"{}\" has no toggleRender to copy", name());

  const std::string pattern_name = pattern_->name();
  Toggle& toggle = engine::Instantiate(*pattern_, transform());
  toggle.set_group(this);
  Watch(toggle);
  // With three toggles, -1, 0 and 3 all give place 3, and 1 gives place 1. The place also ends the
  // copy's name. Toggles further on are not renamed, so inserting in the middle can produce a name
  // twice.
  const int place = index <= 0 ? count() : std::min(index, count());
  toggles_.emplace(toggles_.begin() + place, toggle);

  GameUIUtil::AddChild(toggle.game_object(), game_object());
  toggle.set_name(pattern_name + std::to_string(place));
  // Both anchors sit at the parent's top left corner, from which Reposition counts its positions.
  toggle.rect_transform().SetAnchors({0, 1}, {0, 1});
  Reposition();
  return toggle;
}

Toggle& CToggleGroup::Add(int index, std::string label) {
  Toggle& toggle = Add(index);
  SetCaption(toggle, std::move(label));
  return toggle;
}

void CToggleGroup::Remove(int index) {
  if (index < 0 || index >= count()) return;
  const Handle<Toggle> toggle = toggles_[index];
  toggles_.erase(toggles_.begin() + index);
  if (!toggle) return;
  // Keeps a change that the toggle reports on its way out from reaching the group.
  toggle->on_value_changed().Clear();
  engine::Destroy(toggle->game_object());
  Reposition();
}

void CToggleGroup::RemoveAll() {
  // The list is emptied before the first toggle is destroyed, so code that runs during the
  // destruction already sees a count of 0.
  for (const Handle<Toggle>& toggle : std::exchange(toggles_, {})) {
    if (toggle) engine::Destroy(toggle->game_object());
  }
}

void CToggleGroup::SetLabel(int index, std::string label) {
  SetCaption(At(index), std::move(label));
}

void CToggleGroup::SetVisible(int index, bool visible) {
  const Handle<Toggle> toggle = At(index);
  if (!toggle || toggle->game_object().active_self() == visible) return;
  toggle->game_object().SetActive(visible);
  Reposition();
}

void CToggleGroup::set_tab_sound(const OptionalText& key) {
  for (const Handle<Toggle>& toggle : toggles_) {
    if (const Handle<CTabBar> tab = toggle.As<CTabBar>()) tab->set_sound(key);
  }
}

void CToggleGroup::Reposition() {
  if (!auto_layout_ || !pattern_) return;
  const engine::Rect cell = pattern_->rect_transform().rect();
  // Offsets the first cell so that its top left corner meets the parent's, wherever the pattern's
  // pivot is. A 100 by 40 cell with a centred pivot starts at (50, -20). With two columns and a
  // pad of (10, 5), the next cells are at (160, -20) and (50, -65).
  const engine::Vector2 first(-cell.x, -cell.y_max());
  engine::Vector2 position = first;
  for (int i = 0; i < count(); ++i) {
    const Handle<Toggle> toggle = At(i);
    if (!toggle || !toggle->game_object().active_self()) continue;
    toggle->rect_transform().set_anchored_position(position);
    // The first test also keeps the remainder from dividing by zero when no columns are set.
    if (columns_ > 0 && i % columns_ == columns_ - 1) {
      position = {first.x, position.y - cell.height - pad_.y};
    } else {
      position.x += cell.width + pad_.x;
    }
  }
}

}  // namespace tz
