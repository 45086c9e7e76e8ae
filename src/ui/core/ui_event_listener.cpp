/*
 * Attaches handlers to interface objects by way of the widget component that answers each event.
 * The Add operations for single objects all run through Listen, which finds or adds the component
 * and then calls the widget's own Add method. Mouse down, mouse up, click and double click share
 * one CButton on the object, and enter and exit share one CEnterExit.
 */
#include "ui/core/ui_event_listener.h"

#include <fmt/core.h>

#include "engine/device/console.h"
#include "ui/controls/c_button.h"
#include "ui/core/c_drag.h"
#include "ui/core/c_drop.h"
#include "ui/core/c_enter_exit.h"
#include "ui/core/c_select.h"

namespace tz {
namespace {

using engine::GameObject;

// The caller names the widget's Add method, from which both the widget type and the handler type
// are deduced, so a new event needs only a one-line wrapper.
template <class Widget, class Handler>
Widget& Listen(GameObject& object, void (Widget::*add)(Handler), Handler handler) {
  Widget& widget = object.GetOrAddComponent<Widget>();
  (widget.*add)(std::move(handler));
  return widget;
}

}  // namespace

CButton& UIEventListener::AddMouseDown(GameObject& object, PointerDelegate handler) {
  return Listen(object, &CButton::AddMouseDown, std::move(handler));
}

CButton& UIEventListener::AddMouseUp(GameObject& object, PointerDelegate handler) {
  return Listen(object, &CButton::AddMouseUp, std::move(handler));
}

CButton& UIEventListener::AddClick(GameObject& object, PointerDelegate handler) {
  return Listen(object, &CButton::AddClick, std::move(handler));
}

CButton& UIEventListener::AddDoubleClick(GameObject& object, PointerDelegate handler) {
  return Listen(object, &CButton::AddDoubleClick, std::move(handler));
}

CDrag& UIEventListener::AddDrag(GameObject& object, PointerDelegate handler) {
  return Listen(object, &CDrag::AddDrag, std::move(handler));
}

CDrop& UIEventListener::AddDrop(GameObject& object, ObjectDelegate handler) {
  return Listen(object, &CDrop::AddDrop, std::move(handler));
}

CSelect& UIEventListener::AddSelect(GameObject& object, BoolDelegate handler) {
  return Listen(object, &CSelect::AddSelect, std::move(handler));
}

CEnterExit& UIEventListener::AddEnter(GameObject& object, PointerDelegate handler) {
  return Listen(object, &CEnterExit::AddEnter, std::move(handler));
}

CEnterExit& UIEventListener::AddExit(GameObject& object, PointerDelegate handler) {
  return Listen(object, &CEnterExit::AddExit, std::move(handler));
}

void UIEventListener::ChangeDragMode(GameObject& object, int drag_mode) {
  // Looks the component up without adding it, so setting a mode does not make an object draggable.
  const engine::Handle<CDrag> drag = object.GetComponent<CDrag>();
  const auto mode = static_cast<DragMode>(drag_mode);
  // The cast accepts any number, so an empty name is what tells that it is no DragMode; the old
  // mode then stays.
  if (drag && !base::NameOf(mode).empty()) drag->set_mode(mode);
}

void UIEventListener::AddSimpleDragFilter(TwoFloatDelegateVec filter) {
  // Takes no object, because the filter is handed to the CDrag class and not to one component.
  CDrag::AddFilter(std::move(filter));
}

void UIEventListener::Print(std::string_view type, const GameObject& object,
                            const engine::PointerEvent& event) {
  engine::Console::Log(fmt::format("[{}]{}##{}", type, object.name(), event.ToString()));
}

}  // namespace tz
