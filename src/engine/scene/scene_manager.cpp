/*
 * Keeps the list of loaded scenes and moves objects in and out of them. A scene holds no list of
 * its objects: membership is the scene id on a root, and unloading walks all scene objects to find
 * the roots that carry the id. The first entry of the list is the active scene, whose id new
 * objects take.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>

#include "base/process_state.h"
#include "engine/device/console.h"
#include "engine/scene/tree_copy.h"

namespace engine {
namespace {

struct Scene {
  SceneId id;
  std::string name;
};

struct Scenes {
  int last_id = 1;
  std::vector<Scene> loaded{{SceneId{1}, ""}};  // the active one first
  base::Event<const std::string&, LoadSceneMode> scene_loaded;
};

Scenes& State() { return base::ProcessState<Scenes>::Get(); }

void DestroyObjectsOf(SceneId scene) {
  for (const Handle<Object>& object : AllObjects(GameObject::StaticType())) {
    const Handle<GameObject> root = object.As<GameObject>();
    if (root && !root->is_template() && !root->transform().parent() && root->scene() == scene) {
      DestroyImmediate(root);
    }
  }
}

}  // namespace

void SceneManager::Load(const std::string& name, const GameObject& content, LoadSceneMode mode) {
  // One copy of the whole, so that references between roots are kept.
  GameObject& holder = TreeCopy(content).root();

  Scenes& scenes = State();
  const Scene scene{SceneId{++scenes.last_id}, name};
  if (mode == LoadSceneMode::Single) {
    // The new scene becomes the active one before the old objects go, so an object created by
    // their callbacks joins it and is not left with an unloaded id.
    for (const Scene& old : std::exchange(scenes.loaded, {scene})) DestroyObjectsOf(old.id);
  } else {
    scenes.loaded.push_back(scene);
  }

  std::vector<GameObject*> roots;
  for (Transform* const child : std::vector(holder.transform().children())) {
    child->SetParent(nullptr, false);
    child->game_object().scene_ = scene.id;
    roots.push_back(&child->game_object());
  }
  DestroyImmediate(holder);
  TreeCopy::Release(roots, nullptr);
  Guarded([&] { scenes.scene_loaded(scene.name, mode); });
}

bool SceneManager::Unload(std::string_view name) {
  std::vector<Scene>& loaded = State().loaded;
  // The search starts at the second entry to spare the active scene. If "A" is active and was also
  // loaded additively, this finds the additive one.
  const auto found = std::ranges::find(loaded.begin() + 1, loaded.end(), name, &Scene::name);
  if (found == loaded.end()) return false;
  const SceneId id = found->id;
  loaded.erase(found);
  DestroyObjectsOf(id);
  return true;
}

bool SceneManager::IsLoaded(std::string_view name) {
  return std::ranges::count(State().loaded, name, &Scene::name) > 0;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
  // Loaded scenes have ids from 1 up, so unloading never matches this value, which is 0.
  object.transform().root().game_object().scene_ = SceneId::kKeptAcrossLoads;
}

SceneId SceneManager::active_scene() { return State().loaded.front().id; }

base::Event<const std::string&, LoadSceneMode>& SceneManager::scene_loaded() {
  return State().scene_loaded;
}

}  // namespace engine
