#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "script/binding.h"

namespace engine {

SCRIPT_BINDINGS(UiControls) {
  bind.Enum<Transition>("Engine.Transition");
  bind.Enum<RangeDirection>("Engine.RangeDirection");
  bind.Enum<MovementType>("Engine.MovementType");
  bind.Enum<ContentType>("Engine.ContentType");
  bind.Enum<LineType>("Engine.LineType");

  bind.Class<Selectable>()
      .Method("IsInteractable", &Selectable::IsInteractable)
      .Method("Select", &Selectable::Select)
      .Method("OnPointerEnter", &Selectable::OnPointerEnter)
      .Method("OnPointerExit", &Selectable::OnPointerExit)
      .Method("OnPointerDown", &Selectable::OnPointerDown)
      .Method("OnPointerUp", &Selectable::OnPointerUp);

  bind.Class<Button>()
      .Event("onClick", &Button::on_click)
      .Method("OnPointerClick", &Button::OnPointerClick);

  bind.Class<Toggle>()
      .Event("onValueChanged", &Toggle::on_value_changed)
      .Method("OnPointerClick", &Toggle::OnPointerClick);

  bind.Class<ToggleGroup>()
      .Method("AnyTogglesOn", &ToggleGroup::AnyTogglesOn)
      .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);

  bind.Class<RangeControl>().Event("onValueChanged", &RangeControl::on_value_changed);

  bind.Class<Slider>().Property("normalizedValue", &Slider::normalized_value,
                                &Slider::set_normalized_value);

  bind.Class<InputField>()
      .Property("isFocused", &InputField::is_focused)
      .Property("caretPosition", &InputField::caret_position, &InputField::set_caret_position)
      .Event("onValueChanged", &InputField::on_value_changed)
      .Event("onEndEdit", &InputField::on_end_edit)
      .Method("ActivateInputField", &InputField::ActivateInputField)
      .Method("DeactivateInputField", &InputField::DeactivateInputField)
      .Method("OnPointerClick", &InputField::OnPointerClick)
      .Method("OnSubmit", &InputField::OnSubmit);

  bind.Class<ScrollView>()
      .Property("velocity", &ScrollView::velocity, &ScrollView::set_velocity)
      .Property("normalizedPosition", &ScrollView::normalized_position,
                &ScrollView::set_normalized_position)
      .Property("horizontalNormalizedPosition", &ScrollView::horizontal_normalized_position,
                &ScrollView::set_horizontal_normalized_position)
      .Property("verticalNormalizedPosition", &ScrollView::vertical_normalized_position,
                &ScrollView::set_vertical_normalized_position)
      .Event("onValueChanged", &ScrollView::on_value_changed)
      .Method("StopMovement", &ScrollView::StopMovement)
      .Method("OnBeginDrag", &ScrollView::OnBeginDrag)
      .Method("OnDrag", &ScrollView::OnDrag)
      .Method("OnEndDrag", &ScrollView::OnEndDrag);
}

}  // namespace engine
