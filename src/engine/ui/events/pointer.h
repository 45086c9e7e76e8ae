#pragma once

#include <array>
#include <vector>

#include "engine/ui/events/pointer_event.h"

namespace engine {

// The mouse or one touch: turns its raw moves and presses into events. Internal to the event
// system.
class Pointer {
 public:
  // The latest press of a button, by any pointer: each tap is a new touch.
  struct LastPress {
    Handle<GameObject> object;
    float time = 0;
    int count = 0;
  };

  Pointer(int id, Vector2 position);

  int id() const { return buttons_[0].event.pointer_id; }
  Vector2 position() const { return buttons_[0].event.position; }

  // Also finds out anew what lies under a pointer that has not moved.
  void MoveTo(Vector2 position);
  void Press(PointerButton which, LastPress& last);
  void Release(PointerButton which);
  void Scroll(Vector2 notches);
  void Leave();

 private:
  struct Button {
    PointerEvent event;
    Handle<GameObject> click_target;  // empty once the click is called off
    bool held = false;
  };

  void Hover(const Handle<GameObject>& object);
  static void Drag(Button& button);
  static void LetGo(Button& button, bool completes);

  std::array<Button, 3> buttons_;
  std::vector<Handle<GameObject>> hovered_;  // the hit object, then its ancestors
};

}  // namespace engine
