/*
 * Switches a toggle on and off, and keeps the members of a group exclusive. Clicks, the enter key
 * and code all go through set_is_on, which settles the group before it shows the mark and tells
 * the listeners. A toggle is in its group's member list only between enabling and disabling.
 */
#include "engine/ui/controls/toggle.h"

#include <algorithm>

#include "engine/device/console.h"
#include "engine/object/type_builder.h"

namespace engine {

ENGINE_TYPE(ToggleGroup, "Engine.ToggleGroup") {
  type.Field<&Self::allow_switch_off_>("allowSwitchOff");
}

ENGINE_TYPE(Toggle, "Engine.Toggle") {
  type.Field<&Self::is_on_, &Self::set_is_on>("isOn");
  type.Field<&Self::graphic_, &Self::set_graphic>("graphic");
  type.Field<&Self::group_, &Self::set_group>("group");
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::ranges::any_of(members_, [](const Handle<Toggle>& t) { return t && t->is_on(); });
}

void ToggleGroup::SetAllTogglesOff() {
  // A count rather than a flag, so that a listener that clears the group again does not end the
  // outer clearing early.
  ++clearing_;
  SwitchOffAllBut(nullptr);
  --clearing_;
}

// One failing listener must not leave two toggles on.
void ToggleGroup::SwitchOffAllBut(const Toggle* kept) {
  // Walks a copy, because listeners run inside the loop and may make toggles join or leave the
  // group.
  for (const Handle<Toggle>& member : std::vector(members_)) {
    if (member && member != kept) Guarded([&] { member->set_is_on(false); });
  }
}

void Toggle::set_is_on(bool on) {
  if (std::exchange(is_on_, on) == on) return;
  if (group_ && active_and_enabled()) {
    ToggleGroup& group = *group_;
    // This toggle already counts as off here, so finding none on means it was the last one, and it
    // goes back on.
    if (!group.allow_switch_off_ && group.clearing_ == 0 && !group.AnyTogglesOn()) is_on_ = true;
    // The others pass the test above when they are switched off, because this one is already on.
    if (is_on_) group.SwitchOffAllBut(this);
  }
  ShowMark();
  on_value_changed_(is_on_);
}

void Toggle::set_graphic(Handle<Graphic> graphic) {
  graphic_ = std::move(graphic);
  ShowMark();
}

void Toggle::set_group(Handle<ToggleGroup> group) {
  LeaveGroup();
  group_ = std::move(group);
  JoinGroup();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (Accepts(event)) set_is_on(!is_on_);
}

void Toggle::OnSubmit() {
  if (usable()) set_is_on(!is_on_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowMark();
  JoinGroup();
}

void Toggle::OnDisable() {
  LeaveGroup();
  Selectable::OnDisable();
}

void Toggle::JoinGroup() {
  if (!group_ || !active_and_enabled()) return;
  // Joining comes before the others are switched off: they look for a member that is on, and
  // without this one in the list they would turn themselves back on.
  group_->members_.push_back(this);
  if (is_on_) group_->SwitchOffAllBut(this);
}

void Toggle::LeaveGroup() {
  if (group_) std::erase(group_->members_, this);
}

void Toggle::ShowMark() {
  if (graphic_) graphic_->set_tint(kWhite.WithAlpha(is_on_ ? 1 : 0));
}

}  // namespace engine
