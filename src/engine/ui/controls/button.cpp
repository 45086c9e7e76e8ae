/*
 * Raises the click event for pointer clicks that pass Accepts and for submits while usable.
 */
#include "engine/ui/controls/button.h"

#include "engine/object/type_builder.h"

namespace engine {

ENGINE_TYPE(Button, "Engine.Button") {}

void Button::OnPointerClick(const PointerEvent& event) {
  if (Accepts(event)) on_click_();
}

void Button::OnSubmit() {
  if (usable()) on_click_();
}

}  // namespace engine
