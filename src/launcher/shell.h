#pragma once

#include "engine/scene/component.h"

namespace tz {

// Loads the built-in scene that the application begins with: the Shell, the interface root with
// its camera, and the main camera.
void LoadFirstScene();

// The first component to run. It loads the configuration and hands over to the game's Main.
class Shell : public engine::Component {
  ENGINE_OBJECT(Shell, Component)

 protected:
  void Start() override;

 private:
  void LoadGameStart();
};

}  // namespace tz
