#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/enum_names.h"
#include "base/event.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };
ENUM_NAMES(LoadSceneMode, Single, Additive);

// A scene on its way in; it arrives at the start of the next frame.
class SceneLoad final : public AsyncOperation {
 public:
  bool is_done() const override { return done_; }
  bool succeeded() const { return succeeded_; }  // if not, the console has the reason
  void Cancel() { cancelled_ = true; }

 private:
  friend class SceneLoads;

  bool done_ = false;
  bool succeeded_ = false;
  bool cancelled_ = false;
};

// The loaded scenes. A scene is a named set of root objects; new objects join the active one,
// which is the last one loaded in Single mode, or a nameless one before that.
class SceneManager {
 public:
  // Copies the children of the template `content` as the scene's roots, and raises scene_loaded
  // once they have woken. Single mode first unloads every other scene.
  static void Load(const std::string& name, const GameObject& content, LoadSceneMode mode);

  // Loads the scene of that name from an open bundle. When none holds it: null, and an error on
  // the console.
  static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadSceneMode mode);

  // Destroys the objects of the oldest scene of that name. False when none is loaded, or when it
  // is the active one.
  static bool Unload(std::string_view name);
  static bool IsLoaded(std::string_view name);

  // The object's whole tree stays when its scene goes.
  static void DontDestroyOnLoad(GameObject& object);

  static SceneId active_scene();
  static base::Event<const std::string&, LoadSceneMode>& scene_loaded();
};

}  // namespace engine
