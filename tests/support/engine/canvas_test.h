#pragma once

#include "engine/ui/graphics/image.h"
#include "support/engine/engine_test.h"
#include "support/engine/ui_driver.h"

namespace test {

// The fixture of the interface system's own tests: an overlay canvas, a mouse and a keyboard.
class CanvasTest : public EngineTest {
 protected:
  // A control or a handler, with a plain image for the pointer to hit.
  template <class T>
  static T& MakeHittable(const engine::Component& parent, std::string name, engine::Rect area) {
    engine::GameObject& object = MakeRect(parent, std::move(name), area);
    object.AddComponent<engine::Image>();
    return object.AddComponent<T>();
  }

  engine::Canvas& canvas = MakeCanvas();
  UiDriver driver{*this};
};

}  // namespace test
