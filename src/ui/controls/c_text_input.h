#pragma once

#include "engine/ui/controls/input_field.h"
#include "ui/core/handlers.h"

namespace tz {

// An input field with the library's handlers and a click sound.
class CTextInput : public engine::InputField {
  ENGINE_OBJECT(CTextInput, engine::InputField)

 public:
  void Clear() { set_text(""); }

  void AddChange(StringDelegate handler) { handlers_.change = std::move(handler); }
  void RemoveChange() { handlers_.change = nullptr; }
  void AddEndEdit(StringDelegate handler) { handlers_.end_edit = std::move(handler); }
  void RemoveEndEdit() { handlers_.end_edit = nullptr; }

  // Receives a fixed text, not the field's.
  void AddSubmit(StringDelegate handler) { handlers_.submit = std::move(handler); }
  void RemoveSubmit() { handlers_.submit = nullptr; }

  // Told of every click.
  void AddFocus(VoidDelegate handler) { handlers_.focus = std::move(handler); }
  void RemoveFocus() { handlers_.focus = nullptr; }

  void OnSubmit() override;
  void OnPointerClick(const engine::PointerEvent& event) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Handlers {
    StringDelegate change, end_edit, submit;
    VoidDelegate focus;
  };

  OptionalText sound_ = kDefaultPressSound;
  Handlers handlers_;
};

}  // namespace tz
