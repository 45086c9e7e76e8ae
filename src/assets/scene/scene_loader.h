#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/scene/scene_manager.h"

namespace tz {

class AssetVo;

// Loads a scene's bundle and then the scene, beside those that are loaded.
class SceneLoader final : public engine::Component {
  ENGINE_OBJECT(SceneLoader, engine::Component)

 public:
  SceneLoader() = default;

  int cur_scene_id() const { return cur_scene_id_; }

  // A scene that cannot be loaded is an error in the log, and does not complete.
  void LoadScene(int scene_id);

  // A scene that is still on its way never arrives.
  void UnLoadScene();

  base::Event<> OnSceneLoadComplete;

 protected:
  void OnDisable() override;

 private:
  engine::Routine LoadFromBundle(std::string name);
  void OnSceneLoaded(const std::string& name, engine::LoadSceneMode mode);
  void CloseBundle();

  int cur_scene_id_ = 0;
  int unload_count_ = 0;               // tells a bundle that arrives too late
  std::shared_ptr<AssetVo> asset_vo_;  // from the bundle's arrival to the scene's
  std::shared_ptr<engine::SceneLoad> load_;
  std::vector<base::Callback<void(const std::string&, engine::LoadSceneMode)>> subscriptions_;
};

}  // namespace tz
