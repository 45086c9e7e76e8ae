/*
 * Publishes the widget helpers and the event components to scripts, with a help text for each
 * entry. One block covers the asset record and the GameUIUtil functions, the other the listener
 * helpers and the components for the box, selection, hover, drag and drop. The quoted names are
 * what scripts use, so a C++ method can be renamed freely while a changed string breaks its
 * callers.
 */
#include "engine/ui/canvas/canvas.h"
#include "ui/controls/c_button_effect.h"
#include "ui/controls/c_panel.h"
#include "ui/core/c_box_collider.h"
#include "ui/core/c_drag.h"
#include "ui/core/c_drop.h"
#include "ui/core/c_enter_exit.h"
#include "ui/core/c_select.h"
#include "ui/core/game_ui_util.h"
#include "ui/core/item_vo.h"
#include "ui/core/ui_event_listener.h"
#include "ui/core/widget_bindings.h"

namespace tz {

using script::Defaults;
using script::Doc;

// In these blocks a Doc of two strings gives the parameter names first and the description second.
// A Doc of one string belongs to a call without parameters, to a property or to a field. Keep the
// parameter list in the order of the C++ arguments, since scripts pass them by position.
SCRIPT_BINDINGS(WidgetUtilities) {
  // The functions in this record count references. A script that calls getObject twice and
  // getInstance once has taken three and owes three calls of onRelease. A record built by a script
  // starts without functions, so the script has to fill in those that its users will call.
  bind.ValueClass<ItemVo>("ItemVo")
      .Constructor<>(Doc("A record with no path and no functions, for a script to fill"))
      .Field("resName", &ItemVo::res_name, Doc("The path the asset was asked for by"))
      .Field("getObject", &ItemVo::get_object,
             Doc("Answers the asset itself, nil when it is missing; each call takes a reference"))
      .Field("getInstance", &ItemVo::get_instance,
             Doc("Answers a new copy of the asset; each call takes a reference"))
      .Field("onRelease", &ItemVo::on_release, Doc("Gives one reference back"));

  // These are static and take the object they work on as an argument. The two defaults of
  // SetGroupAlphaInTime stand for its last parameters, type and callBack, so a script may stop
  // after time. GetGroupAlpha need not return what SetGroupAlpha set: a group at 0.5 below another
  // at 0.5 reads 0.25, unless the lower one ignores its parents. GetCPanelOrder answers 0 both for
  // a panel of order 0 and for no panel; GetCPanel tells these apart.
  bind.Class<GameUIUtil>("GameUIUtil")
      .Static("CreateSceneObject", &GameUIUtil::CreateSceneObject,
              Doc("parentObj, name",
                  "A new object on the interface layer, put as AddChild puts it; its rectangle"))
      .Static("AutoSize", &GameUIUtil::AutoSize,
              Doc("trans", "Makes the rectangle fill its parent: anchors 0 to 1, no offsets"))
      .Static("AddChild", &GameUIUtil::AddChild,
              Doc("child, parent", "Puts child under parent at its origin, unturned, at scale 1"))
      .Static("SwapChildIndex", &GameUIUtil::SwapChildIndex,
              Doc("childA, childB", "Swaps the sibling indices of the two objects"))
      .Static("SetLayer", &GameUIUtil::SetLayer,
              Doc("go, layer", "Sets the layer of the object and of every descendant"))
      .Static("EnableEvent", &GameUIUtil::EnableEvent,
              Doc("go, enable, interactable",
                  "Whether its canvas group blocks the pointer and is interactable; adds a group"))
      .Static(
          "SetGroupAlpha", &GameUIUtil::SetGroupAlpha,
          Doc("go, alpha",
              "Sets its canvas group's alpha, 0 to 1, stopping a fade unfinished; adds a group"))
      .Static(
          "SetGroupAlphaInTime", &GameUIUtil::SetGroupAlphaInTime,
          Defaults(engine::Ease::Unset, nullptr),
          Doc("go, alpha, time, type, callBack",
              "Fades its canvas group to alpha over time seconds with ease type; then callBack"))
      .Static("GetGroupAlpha", &GameUIUtil::GetGroupAlpha,
              Doc("go", "Product of the canvas-group alphas upward, to one that ignores parents"))
      .Static("SetGray", &GameUIUtil::SetGray,
              Doc("go, value, includeChildren",
                  "Sets Gray on its grey-capable widgets, with includeChildren on all below too"))
      .Static("SetShader", &GameUIUtil::SetShader,
              Doc("go, value, includeChildren",
                  "A new material of the shader named value for its graphics, or for all below"))
      .Static("AddButtonEffect", &GameUIUtil::AddButtonEffect,
              Doc("go", "Adds or enables the press-scale effect on the object"))
      .Static("AddCanvas", &GameUIUtil::AddCanvas,
              Doc("go, sortingOrder, sortingLayer",
                  "A canvas of its own drawing order, with a raycaster; a loose tree goes under "
                  "UIRoot"))
      .Static("GetCPanel", &GameUIUtil::GetCPanel,
              Doc("go", "The panel on the object or its nearest ancestor; nil for none"))
      .Static("GetCPanelOrder", &GameUIUtil::GetCPanelOrder,
              Doc("go", "SortingOrder of that panel; 0 for none"))
      .Static("SetSelectedSceneObject", &GameUIUtil::SetSelectedSceneObject,
              Doc("go", "Makes the object the event system's selection; nil clears it"))
      .Static("ApplayClickEvent", &GameUIUtil::ApplayClickEvent,
              Doc("go", "Clicks everything active on and below the object that takes clicks"));
}

// The listener helpers spare a script from adding the component first. They set a handler and do
// not collect several, so a second AddClick on an object replaces the first. AddEnter and AddExit
// work on one shared CEnterExit, in separate slots. AddSimpleDragFilter takes no object, because
// the filter it installs holds for all drags at once.
SCRIPT_BINDINGS(WidgetEvents) {
  bind.Class<UIEventListener>("UIEventListener")
      .Static("AddMouseDown", &UIEventListener::AddMouseDown,
              Doc("object, handler", "Sets the press handler of its CButton, added if need be"))
      .Static("AddMouseUp", &UIEventListener::AddMouseUp,
              Doc("object, handler", "Sets the release handler of its CButton, added if need be"))
      .Static("AddClick", &UIEventListener::AddClick,
              Doc("object, handler", "Sets the click handler of its CButton, added if need be"))
      .Static(
          "AddDoubleClick", &UIEventListener::AddDoubleClick,
          Doc("object, handler", "Sets the double-click handler of its CButton, added if need be"))
      .Static("AddDrag", &UIEventListener::AddDrag,
              Doc("object, handler", "Sets the drag handler of its CDrag, added in Entity mode"))
      .Static("AddDrop", &UIEventListener::AddDrop,
              Doc("object, handler", "Sets the drop handler of its CDrop, added if need be"))
      .Static("AddSelect", &UIEventListener::AddSelect,
              Doc("object, handler", "Sets the select handler of its CSelect, added if need be"))
      .Static("AddEnter", &UIEventListener::AddEnter,
              Doc("object, handler", "Sets the enter handler of its CEnterExit, added if need be"))
      .Static("AddExit", &UIEventListener::AddExit,
              Doc("object, handler", "Sets the exit handler of its CEnterExit, added if need be"))
      .Static("ChangeDragMode", &UIEventListener::ChangeDragMode,
              Doc("go, dragMode",
                  "Sets its CDrag's mode: 0 None, 1 Entity, 2 Clone; nothing for another number"))
      .Static("AddSimpleDragFilter", &UIEventListener::AddSimpleDragFilter,
              Doc("fuc", "Installs the filter of every CDrag, as CDrag.AddFilter does"))
      .Static("Print", &UIEventListener::Print,
              Doc("type, object, eventData",
                  "Logs \"[type]name##event\" with the object's name and the event"));

  // The two wrappers add the bindings for mouse and select handlers and pass the class builder on,
  // so the chain continues with the box's own methods. A script may call the event methods by
  // hand: OnPointerDown with an event runs the press handler as a real press would, while the
  // empty ones have no effect. FieldDoc names no C++ member; it adds help to a field that the type
  // registers itself, so its string must match the one given there.
  WithSelectHandler(
      WithMouseHandlers(bind.Class<CBoxCollider>(),
                        Doc("handler", "Handler told the pointer event at each click")),
      Doc("handler", "Handler told true on select and false on deselect"),
      Doc("eventData", "Calls the select handler with true"),
      Doc("eventData", "Calls the select handler with false"))
      .Method("OnPointerEnter", &CBoxCollider::OnPointerEnter,
              Doc("eventData", "Does nothing, and so stops the event"))
      .Method("OnPointerExit", &CBoxCollider::OnPointerExit,
              Doc("eventData", "Does nothing, and so stops the event"))
      .Method("OnPointerDown", &CBoxCollider::OnPointerDown,
              Doc("eventData", "Calls the press handler with the event"))
      .Method("OnPointerUp", &CBoxCollider::OnPointerUp,
              Doc("eventData", "Calls the release handler with the event"))
      .Method("OnPointerClick", &CBoxCollider::OnPointerClick,
              Doc("eventData", "Calls the click handler with the event"))
      .Method("OnInitializePotentialDrag", &CBoxCollider::OnInitializePotentialDrag,
              Doc("eventData", "Does nothing, and so stops the event"))
      .Method("OnBeginDrag", &CBoxCollider::OnBeginDrag,
              Doc("eventData", "Does nothing, so that no list behind it scrolls"))
      .Method("OnDrag", &CBoxCollider::OnDrag,
              Doc("eventData", "Does nothing, so that no list behind it scrolls"))
      .Method("OnEndDrag", &CBoxCollider::OnEndDrag,
              Doc("eventData", "Does nothing, and so stops the event"))
      .Method("OnDrop", &CBoxCollider::OnDrop,
              Doc("eventData", "Does nothing, and so stops the event"))
      .Method("OnScroll", &CBoxCollider::OnScroll,
              Doc("eventData", "Does nothing, so that no list behind it scrolls"))
      .Method("OnSubmit", &CBoxCollider::OnSubmit, Doc("Does nothing, and so stops the event"))
      .Method("OnCancel", &CBoxCollider::OnCancel, Doc("Does nothing, and so stops the event"))
      .FieldDoc("showWhiteSource",
                Doc("Draws the box in its colour; when false it only catches the pointer"));

  // One handler hears both changes and tells them apart by its argument. With ignoreChildSelect
  // on, a press on a child takes the selection away without a call with false; with it off, the
  // same press is told as false.
  WithSelectHandler(
      bind.Class<CSelect>(),
      Doc("callback", "Handler told true when the object is selected, false when that moves away"),
      Doc("eventData", "Calls the select handler with true"),
      Doc("eventData",
          "Calls it with false, unless ignoreChildSelect holds and the press lay inside"))
      .FieldDoc("ignoreChildSelect",
                Doc("A press inside the object selects it again a frame later; true by default"));

  // Enter and exit have a slot each, so removing one handler leaves the other in place. Adding
  // again replaces the handler in that slot.
  bind.Class<CEnterExit>()
      .Method("AddEnter", &CEnterExit::AddEnter,
              Doc("handler", "Handler told the pointer event as the pointer comes onto the object"))
      .Method("RemoveEnter", &CEnterExit::RemoveEnter, Doc("Clears the enter handler"))
      .Method("AddExit", &CEnterExit::AddExit,
              Doc("handler", "Handler told the pointer event as the pointer leaves the object"))
      .Method("RemoveExit", &CEnterExit::RemoveExit, Doc("Clears the exit handler"))
      .Method("OnPointerEnter", &CEnterExit::OnPointerEnter,
              Doc("eventData", "Calls the enter handler with the event"))
      .Method("OnPointerExit", &CEnterExit::OnPointerExit,
              Doc("eventData", "Calls the exit handler with the event"));

  // None, Entity and Clone count as 0, 1 and 2 by their order in the enum, the numbers that
  // ChangeDragMode takes. A new mode belongs at the end, or those numbers shift.
  bind.Enum<DragMode>("DragMode");
  // Data can be written but not read, as its getter is null. CDrag hands it over once, in
  // OnBeginDrag after the begin handler, so that handler is the last good place to set it. The
  // plain and the simple drag handler have separate slots and are both told of a move, the plain
  // one first. AddFilter is static: it changes what the simple handlers of all drags receive, and
  // RemoveDrag leaves it installed.
  bind.Class<CDrag>()
      .Property("SelfTransform", &CDrag::rect_transform, Doc("Its own rectangle"))
      .Property("Data", nullptr, &CDrag::set_data,
                Doc("What a CDrop is handed while this object is dragged"))
      .Method("AddInitDrag", &CDrag::AddInitDrag,
              Doc("handler", "Handler told the pointer event at the press that may start a drag"))
      .Method("RemoveInitDrag", &CDrag::RemoveInitDrag, Doc("Clears the init handler"))
      .Method("AddBeginDrag", &CDrag::AddBeginDrag,
              Doc("handler", "Handler told the pointer event as the drag begins"))
      .Method("RemoveBeginDrag", &CDrag::RemoveBeginDrag, Doc("Clears the begin handler"))
      .Method("AddDrag", &CDrag::AddDrag,
              Doc("handler", "Handler told the pointer event at each move of the drag"))
      .Method("AddDragSimple", &CDrag::AddDragSimple,
              Doc("handler", "Handler told the pointer's screen x and y at each move, filtered"))
      .Static(
          "AddFilter", &CDrag::AddFilter,
          Doc("filter", "Maps screen x, y to what every simple-drag handler is told; nil: none"))
      .Method("RemoveDrag", &CDrag::RemoveDrag,
              Doc("Clears the drag handler and the simple-drag handler"))
      .Method("AddEndDrag", &CDrag::AddEndDrag,
              Doc("handler", "Handler told the pointer event as the drag ends"))
      .Method("RemoveEndDrag", &CDrag::RemoveEndDrag, Doc("Clears the end handler"))
      .Method(
          "OnInitializePotentialDrag", &CDrag::OnInitializePotentialDrag,
          Doc("eventData", "At the press: the init handler, then in Entity mode takes hold of it"))
      .Method("OnBeginDrag", &CDrag::OnBeginDrag,
              Doc("eventData",
                  "The begin handler, then, unless mode is None, starts moving it or a copy"))
      .Method("OnDrag", &CDrag::OnDrag,
              Doc("eventData",
                  "The drag handlers, then moves it under the pointer, inside boundTransform"))
      .Method("OnEndDrag", &CDrag::OnEndDrag,
              Doc("eventData", "The end handler, then ends the drag and destroys a copy"))
      .FieldDoc("mode", Doc("None: only the handlers; Entity: it moves; Clone: a copy of target"))
      .FieldDoc("dragAble", Doc("False ignores every drag event, handlers included"))
      .FieldDoc("dragOnCenter", Doc("The moved rectangle's centre jumps under the pointer"))
      .FieldDoc("boundTransform", Doc("Rectangle that the moved one stays inside; nil for none"))
      .FieldDoc("target",
                Doc("What moves in Entity mode, nil for itself; what is copied in Clone mode"));

  // A second AddDrop replaces the first handler. Data comes from the drag manager and not from the
  // event, so a script that calls OnDrop by hand while nothing is dragged gets no call.
  bind.Class<CDrop>()
      .Method("AddDrop", &CDrop::AddDrop,
              Doc("callback", "Handler told the Data of a drag dropped on it; there is no remove"))
      .Method(
          "OnDrop", &CDrop::OnDrop,
          Doc("eventData", "Calls the handler with the current drag's Data; nothing without one"));
}

}  // namespace tz
