/*
 * Passes the toggle's change event through OnChange to the added handlers, from Awake, which
 * subscribes, until OnDestroy, which clears them.
 */
#include "ui/controls/c_check_box.h"

#include "engine/object/type_builder.h"
#include "ui/core/game_ui_agent.h"

namespace tz {

ENGINE_TYPE(CCheckBox, "CCheckBox") {
  DescribeCaption(type);
  type.Field<&CCheckBox::sound_>("Sound", "_sound");
}

void CCheckBox::Awake() {
  Toggle::Awake();
  OnInit();
}

void CCheckBox::OnDestroy() {
  Toggle::OnDestroy();
  RemoveChange();
}

void CCheckBox::OnInit() {
  on_value_changed().Add([this](bool on) { OnChange(on); });
}

void CCheckBox::OnChange(bool on) {
  if (!ignore_callback_) on_change_(on);
}

void CCheckBox::SetSelect(bool on) {
  // OnChange tests this flag, so it has to be up before set_is_on raises the change event.
  const RaisedFlag quiet(ignore_callback_);
  set_is_on(on);
}

void CCheckBox::OnPointerDown(const engine::PointerEvent& /*event*/) {
  GameUIAgent::PlaySound(sound_.value_or(""));
}

}  // namespace tz
