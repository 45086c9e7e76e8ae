#pragma once

#include <string>
#include <string_view>

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/input.h"
#include "support/engine/test_app.h"

namespace test {

// A place on the screen: a point in pixels from the bottom left, or the centre of an object's
// rectangle, whether or not something covers it.
struct Spot {
  Spot(engine::Vector2 point) : point(point) {}
  Spot(float x, float y) : point(x, y) {}
  Spot(const engine::GameObject& object);
  Spot(const engine::Component& component) : Spot(component.game_object()) {}
  template <class T>
  Spot(const engine::Handle<T>& object) : Spot(*object) {}

  // A point of an object's local space.
  static Spot In(const engine::GameObject& object, engine::Vector2 local);

  engine::Vector2 point;
};

// Works the mouse and the keyboard as a back end does. Every step runs one frame.
class UiDriver {
 public:
  explicit UiDriver(TestApp& app) : app_(app) {}

  void MoveTo(Spot spot);
  void Press(Spot spot, engine::PointerButton button = engine::PointerButton::Left);
  void Release();  // where the pointer is
  void Click(Spot spot, engine::PointerButton button = engine::PointerButton::Left);

  // With the button held, in even steps.
  void DragTo(Spot spot, int steps = 5);
  void DragBy(engine::Vector2 pixels, int steps = 5) { DragTo(position_ + pixels, steps); }

  // Press, DragTo, Release. A scroll view coasts on afterwards.
  void Drag(Spot from, Spot to, int steps = 5);

  void Wheel(Spot spot, engine::Vector2 notches);

  void Type(std::string_view text);
  void Compose(std::string_view text);
  void PressKey(engine::Key key, bool shift = false);

 private:
  void Step(engine::Input::Event event);

  TestApp& app_;
  engine::Vector2 position_;
  engine::PointerButton button_ = engine::PointerButton::Left;
};

// An overlay canvas with a raycaster, on which a unit is a pixel.
engine::Canvas& MakeCanvas(std::string name = "Canvas");

// A child whose rectangle is `area`, measured from the bottom left of the parent's.
engine::GameObject& MakeRect(const engine::Component& parent, std::string name, engine::Rect area);

template <class T>
T& MakeWidget(const engine::Component& parent, std::string name, engine::Rect area) {
  return MakeRect(parent, std::move(name), area).AddComponent<T>();
}

}  // namespace test
