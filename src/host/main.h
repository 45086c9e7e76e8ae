#pragma once

#include "engine/scene/component.h"

namespace tz {

// The game's entry component: starts the loader and the scripts, then drives every service in one
// fixed order. An error in one step ends that callback; the next frame runs as usual.
class Main : public engine::Component {
  ENGINE_OBJECT(Main, Component)

 protected:
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  void StartGame();
  static void StartPreLoad();    // once the loader is ready
  static void GameModuleInit();  // once the script bundles are in
};

}  // namespace tz
