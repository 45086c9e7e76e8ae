#pragma once

#include <string_view>

#include "ui/core/handlers.h"

namespace tz {

class CButton;
class CDrag;
class CDrop;
class CEnterExit;
class CSelect;

// Gives any interface object a handler. Each Add operation finds or adds the component that
// answers the event, replaces the handler there, and returns that component.
class UIEventListener {
 public:
  static CButton& AddMouseDown(engine::GameObject& object, PointerDelegate handler);
  static CButton& AddMouseUp(engine::GameObject& object, PointerDelegate handler);
  static CButton& AddClick(engine::GameObject& object, PointerDelegate handler);
  static CButton& AddDoubleClick(engine::GameObject& object, PointerDelegate handler);
  static CDrag& AddDrag(engine::GameObject& object, PointerDelegate handler);
  static CDrop& AddDrop(engine::GameObject& object, ObjectDelegate handler);
  static CSelect& AddSelect(engine::GameObject& object, BoolDelegate handler);
  static CEnterExit& AddEnter(engine::GameObject& object, PointerDelegate handler);
  static CEnterExit& AddExit(engine::GameObject& object, PointerDelegate handler);

  // Does nothing for a number that is no DragMode, or an object that cannot be dragged.
  static void ChangeDragMode(engine::GameObject& object, int drag_mode);
  static void AddSimpleDragFilter(TwoFloatDelegateVec filter);

  static void Print(std::string_view type, const engine::GameObject& object,
                    const engine::PointerEvent& event);
};

}  // namespace tz
