#pragma once

#include <memory>

#include "core/mono_singleton.h"

namespace engine {
class SceneLoad;
}

namespace tz {

// For trying the asset loader by hand: each operation loads one fixed asset of a test set, and puts
// what arrives under the interface root. They are messages too, so that a test screen can send
// them.
class TestLoader : public MonoSingleton<TestLoader> {
  ENGINE_OBJECT(TestLoader, engine::Component)

 public:
  void LoadUITemplates();
  void LoadActor();
  void LoadCommon();
  void LoadList();
  void LoadScenes();
  engine::Routine StartLoad(int scene_name);
  void CompleteLoad() {}

 private:
  std::shared_ptr<engine::SceneLoad> scene_load_;
};

}  // namespace tz
