#pragma once

#include "engine/ui/controls/selectable.h"

namespace engine {

// Raises its event at a left click, and at the enter key while it is selected.
class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
  ENGINE_OBJECT(Button, Selectable)

 public:
  base::Event<>& on_click() { return on_click_; }

  void OnPointerClick(const PointerEvent& event) override;
  void OnSubmit() override;

 private:
  base::Event<> on_click_;
};

}  // namespace engine
