/*
 * Gives scripts the controls a user works with, such as buttons, toggles, sliders, text fields and
 * scroll views. What controls share is bound once: input and tinting on Selectable, and the value,
 * direction and handle on RangeControl, with the slider and scrollbar adding their own parts.
 * Pointer handlers are ordinary methods that take an event, so a script can work a control by
 * hand. Changes come back through events to which scripts listen.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "script/binding.h"

namespace engine {

using script::Doc;

SCRIPT_BINDINGS(UiControls) {
  bind.Enum<Transition>("Engine.Transition");
  bind.Enum<RangeDirection>("Engine.RangeDirection");
  bind.Enum<MovementType>("Engine.MovementType");
  bind.Enum<ContentType>("Engine.ContentType");
  bind.Enum<LineType>("Engine.LineType");

  // The interactable field is the control's own flag, whereas IsInteractable also heeds the canvas
  // groups: a control with the flag set still answers false under a group that is switched off. A
  // script that calls the handlers itself should pair Enter with Exit and Down with Up, or the
  // control goes on showing the highlighted or pressed state.
  bind.Class<Selectable>()
      .Method("IsInteractable", &Selectable::IsInteractable,
              Doc("Whether it takes input, by its own flag and the canvas groups over it"))
      .Method("Select", &Selectable::Select, Doc("Takes the selection"))
      .Method("OnPointerEnter", &Selectable::OnPointerEnter,
              Doc("eventData", "Shows the highlighted state, as when the pointer comes"))
      .Method("OnPointerExit", &Selectable::OnPointerExit,
              Doc("eventData", "Drops the highlighted state, as when the pointer goes"))
      .Method(
          "OnPointerDown", &Selectable::OnPointerDown,
          Doc("eventData", "Shows the pressed state and takes the selection, for the left button"))
      .Method("OnPointerUp", &Selectable::OnPointerUp,
              Doc("eventData", "Drops the pressed state, for the left button"))
      .FieldDoc("interactable", Doc("Whether it takes input; else it shows as disabled"))
      .FieldDoc("transition", Doc("Whether it tints its graphic by its state"))
      .FieldDoc("colors", Doc("The tints by state: {normal, highlighted, pressed, disabled}"))
      .FieldDoc("targetGraphic", Doc("The graphic it tints; nil for the one on its own object"));

  // OnPointerClick does its own checks, so calling it for a right click or on a disabled button
  // raises nothing.
  bind.Class<Button>()
      .Event("onClick", &Button::on_click,
             Doc("Called at a left click, and at the enter key while selected"))
      .Method("OnPointerClick", &Button::OnPointerClick,
              Doc("eventData", "Raises onClick for a left click when it is interactable"));

  // In a group where A is on, switching B on makes A report false first and B report true after
  // it, so a listener on B already finds A off. Setting isOn to the value it has raises nothing.
  bind.Class<Toggle>()
      .Event("onValueChanged", &Toggle::on_value_changed,
             Doc("Called with isOn at every switch, after the toggles it switches off"))
      .Method("OnPointerClick", &Toggle::OnPointerClick,
              Doc("eventData", "Switches it for a left click when it is interactable"))
      .FieldDoc("isOn", Doc("Whether it is on; setting it raises onValueChanged on a change"))
      .FieldDoc("graphic", Doc("The check mark, shown while it is on"))
      .FieldDoc("group", Doc("The group in which at most one is on; nil for none"));

  // With allowSwitchOff unset, a click on the lone toggle that is on leaves it on, but
  // SetAllTogglesOff can still leave the group with none. A disabled toggle does not count for
  // AnyTogglesOn, even if it is on.
  bind.Class<ToggleGroup>()
      .Method("AnyTogglesOn", &ToggleGroup::AnyTogglesOn,
              Doc("Whether one of its enabled toggles is on"))
      .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff,
              Doc("Switches its toggles off, allowSwitchOff or not"))
      .FieldDoc(
          "allowSwitchOff",
          Doc("Whether the only toggle that is on may go off; else it goes straight back on"));

  // The value is fitted to the control's limits when it is set, so read it back instead of relying
  // on the number written.
  bind.Class<RangeControl>()
      .Event("onValueChanged", &RangeControl::on_value_changed,
             Doc("Called with the value whenever it changes"))
      .FieldDoc("value", Doc("Held to what the control allows"))
      .FieldDoc("direction", Doc("Which way the value grows along the handle's parent"))
      .FieldDoc("handleRect", Doc("The handle it moves; nil for none"));

  // From 10 to 30, a value of 15 has a normalizedValue of 0.25, and setting 0.75 gives 25.
  // Rounding applies on this path too: with whole numbers from 0 to 10, setting 0.26 means 2.6,
  // which becomes 3 and reads back as 0.3.
  bind.Class<Slider>()
      .Property("normalizedValue", &Slider::normalized_value, &Slider::set_normalized_value,
                Doc("The value as a fraction from minValue (0) to maxValue (1)"))
      .FieldDoc("minValue", Doc("The value at the start"))
      .FieldDoc("maxValue", Doc("The value at the end"))
      .FieldDoc("wholeNumbers", Doc("Whether the value is rounded to whole numbers"))
      .FieldDoc("fillRect", Doc("What shows from the start to the value; nil for none"));

  // A view 200 high over content 800 high makes a size of 0.25, a handle a quarter as long as its
  // track.
  bind.Class<Scrollbar>().FieldDoc(
      "size", Doc("The handle's length, the share of the content in view, 0 to 1"));

  // Positions and the limit count UTF-16 units, not visible characters: many emoji take two, so a
  // limit of 4 holds two of those. Text set by a script is filtered as well and may read back
  // shorter, and it raises onValueChanged, so a listener that alters the text is called again.
  // Since onEndEdit comes at escape and at loss of selection too, it does not by itself mean that
  // the user submitted.
  bind.Class<InputField>()
      .Property("isFocused", &InputField::is_focused, Doc("Whether it is being edited"))
      .Property("caretPosition", &InputField::caret_position, &InputField::set_caret_position,
                Doc("Where the caret is, in UTF-16 units from the start"))
      .Event("onValueChanged", &InputField::on_value_changed,
             Doc("Called with the text whenever it changes, typed or set"))
      .Event("onEndEdit", &InputField::on_end_edit,
             Doc("Called with the text when editing ends: enter, escape or the loss of selection"))
      .Method("ActivateInputField", &InputField::ActivateInputField,
              Doc("Takes the selection and starts editing, when interactable"))
      .Method("DeactivateInputField", &InputField::DeactivateInputField,
              Doc("Ends editing, raising onEndEdit"))
      .Method("OnPointerClick", &InputField::OnPointerClick,
              Doc("eventData", "Starts editing for a left click; a double click selects all"))
      .Method("OnSubmit", &InputField::OnSubmit,
              Doc("Ends editing, or starts it, as the enter key"))
      .FieldDoc("text", Doc("What it holds; a text set passes the same filter and limit as typing"))
      .FieldDoc("textComponent", Doc("The Text that shows it"))
      .FieldDoc("placeholder", Doc("The graphic shown while it is empty"))
      .FieldDoc("characterLimit", Doc("The longest text, in UTF-16 units; 0 for none"))
      .FieldDoc("contentType", Doc("Which characters it takes, and whether it hides them"))
      .FieldDoc("lineType", Doc("Whether the enter key submits or starts a line"))
      .FieldDoc("readOnly", Doc("Whether the text can be selected but not changed"));

  // Content 500 high behind a view 200 high has 300 units out of sight; a vertical position of 0.5
  // hides 150 above and 150 below. Because onValueChanged waits for a late step, it has not yet
  // run when a position setter returns. The drag handlers belong in the order begin, drag, end, as
  // the first takes the hold that the last lets go. With a decelerationRate of 0.1, content
  // coasting at 400 units a second is down to 40 after one second and 4 after two.
  bind.Class<ScrollView>()
      .Property("velocity", &ScrollView::velocity, &ScrollView::set_velocity,
                Doc("The content's, in units a second"))
      .Property("normalizedPosition", &ScrollView::normalized_position,
                &ScrollView::set_normalized_position,
                Doc("(0, 0) shows the content's bottom left, (1, 1) its top right"))
      .Property("horizontalNormalizedPosition", &ScrollView::horizontal_normalized_position,
                &ScrollView::set_horizontal_normalized_position,
                Doc("0 shows the content's left, 1 its right"))
      .Property("verticalNormalizedPosition", &ScrollView::vertical_normalized_position,
                &ScrollView::set_vertical_normalized_position,
                Doc("0 shows the content's bottom, 1 its top"))
      .Event("onValueChanged", &ScrollView::on_value_changed,
             Doc("Called with normalizedPosition in a late step after the content or view moved"))
      .Method("StopMovement", &ScrollView::StopMovement, Doc("Sets the velocity to zero"))
      .Method("OnBeginDrag", &ScrollView::OnBeginDrag,
              Doc("eventData", "Takes hold of the content, for the left button"))
      .Method("OnDrag", &ScrollView::OnDrag, Doc("eventData", "Moves the content with the pointer"))
      .Method("OnEndDrag", &ScrollView::OnEndDrag, Doc("eventData", "Lets go of the content"))
      .FieldDoc("content", Doc("The rectangle it moves"))
      .FieldDoc("viewport", Doc("The rectangle it shows through; nil for its own"))
      .FieldDoc("horizontal", Doc("Whether it scrolls sideways"))
      .FieldDoc("vertical", Doc("Whether it scrolls up and down"))
      .FieldDoc("movementType", Doc("What happens at the ends of the content"))
      .FieldDoc("elasticity", Doc("About the seconds an elastic content takes to spring back"))
      .FieldDoc("inertia", Doc("Whether the content coasts on after a drag"))
      .FieldDoc("decelerationRate", Doc("The share of the coasting speed left after a second"))
      .FieldDoc("scrollSensitivity", Doc("Units the content moves a notch of the wheel"))
      .FieldDoc("horizontalScrollbar", Doc("The scroll bar that follows it sideways; nil for none"))
      .FieldDoc("verticalScrollbar",
                Doc("The scroll bar that follows it up and down; nil for none"));
}

}  // namespace engine
