/*
 * Relays the input field's events to one replaceable handler per kind and plays a sound on each
 * click. The relays added in Awake read handlers_ when the event comes, so a handler can be
 * replaced or removed later without touching the events.
 */
#include "ui/controls/c_text_input.h"

#include "engine/object/type_builder.h"
#include "ui/core/game_ui_agent.h"

namespace tz {

ENGINE_TYPE(CTextInput, "CTextInput") { type.Field<&CTextInput::sound_>("Sound", "_sound"); }

void CTextInput::Awake() {
  InputField::Awake();
  on_value_changed().Add([this](const std::string& text) { handlers_.change(text); });
  on_end_edit().Add([this](const std::string& text) { handlers_.end_edit(text); });
}

void CTextInput::OnDestroy() {
  InputField::OnDestroy();
  handlers_ = {};
}

void CTextInput::OnSubmit() {
  InputField::OnSubmit();
  handlers_.submit("提交了");
}

void CTextInput::OnPointerClick(const engine::PointerEvent& event) {
  InputField::OnPointerClick(event);
  GameUIAgent::PlaySound(sound_.value_or(""));
  handlers_.focus();
}

}  // namespace tz
