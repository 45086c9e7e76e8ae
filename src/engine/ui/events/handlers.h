#pragma once

#include <string_view>

#include "engine/ui/events/pointer_event.h"

// A component answers an event by deriving, publicly, from its handler. A pointer event goes to the
// first object, from the one that was hit upward, with an enabled component that answers it, and
// there to every such component. A handler may destroy or deactivate anything.
namespace engine {

// These two go to every object that the pointer comes onto or leaves, ancestors included.
struct PointerEnterHandler {
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
};
struct PointerExitHandler {
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

struct PointerDownHandler {
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// To the pressed object: at the release, or when another object takes the drag.
struct PointerUpHandler {
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

struct PointerClickHandler {
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

struct DragHandler {
  virtual void OnInitializePotentialDrag(const PointerEvent&) {}  // at the press
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}

  // False begins the drag with the first move.
  virtual bool uses_drag_threshold() const { return true; }
};

// To what is under the pointer when a drag ends, before OnEndDrag.
struct DropHandler {
  virtual void OnDrop(const PointerEvent& event) = 0;
};

struct ScrollHandler {
  virtual void OnScroll(const PointerEvent& event) = 0;
};

// The rest go to the selected object alone.

// `cause` is the press that changed the selection, or null.
struct SelectionHandler {
  virtual void OnSelect(const PointerEvent* cause) = 0;
  virtual void OnDeselect(const PointerEvent* cause) = 0;
};

struct SubmitHandler {
  virtual void OnSubmit() = 0;  // the enter key
};
struct CancelHandler {
  virtual void OnCancel() = 0;  // the escape key
};

struct KeyboardHandler {
  virtual bool OnKey(const KeyInput& input) = 0;  // true keeps it from submitting or cancelling
  virtual void OnText(std::string_view text) = 0;
  virtual void OnComposition(std::string_view text) = 0;
};

}  // namespace engine
