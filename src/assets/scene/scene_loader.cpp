/*
 * Runs an additive scene load in two stages, first the bundle through AssetLoader and then the
 * scene in the LoadFromBundle routine. The bundle's handle is held in asset_vo_ until the scene
 * has loaded, failed or been unloaded. Both stages compare unload_count_ with the value they
 * started with, which is how UnLoadScene calls off work already under way.
 */
#include "assets/scene/scene_loader.h"

#include <fmt/core.h>

#include "assets/loading/asset_loader.h"
#include "core/log/glog.h"
#include "engine/device/console.h"
#include "engine/object/type_builder.h"

namespace tz {

using engine::LoadSceneMode;
using engine::SceneManager;

ENGINE_TYPE(SceneLoader, "SceneLoader") {}

void SceneLoader::LoadScene(int scene_id) {
  cur_scene_id_ = scene_id;
  const std::string name = std::to_string(scene_id);
  AssetLoader::LoadScenes(name, [self = engine::Handle(this), name,
                                 unloads = unload_count_](const std::shared_ptr<AssetVo>& asset) {
    // If unload_count_ was 0 at the request and UnLoadScene has made it 1, the late bundle is
    // given back and no routine starts.
    if (!self || self->unload_count_ != unloads) return asset->ReleaseAssetBundle();
    self->asset_vo_ = asset;
    self->StartRoutine(self->LoadFromBundle(name));
  });
}

engine::Routine SceneLoader::LoadFromBundle(std::string name) {
  SceneManager::scene_loaded().Add(subscriptions_.emplace_back(
      [self = engine::Handle(this)](const std::string& scene, LoadSceneMode mode) {
        if (self) self->OnSceneLoaded(scene, mode);
      }));

  const int unloads = unload_count_;
  const auto load = load_ = SceneManager::LoadAsync(name, LoadSceneMode::Additive);
  if (load) co_await engine::Finished(*load);
  // Without this exit, a load called off by UnLoadScene would go on to report completion or
  // failure.
  if (unload_count_ != unloads) co_return;

  if (load && load->succeeded()) {
    OnSceneLoadComplete();
  } else {
    GLog::Error(fmt::format("the scene {} could not be loaded", name));
    CloseBundle();
  }
}

void SceneLoader::UnLoadScene() {
  if (cur_scene_id_ == 0) return;
  ++unload_count_;
  if (load_) load_->Cancel();
  CloseBundle();
  SceneManager::Unload(std::to_string(cur_scene_id_));
}

void SceneLoader::OnSceneLoaded(const std::string& name, LoadSceneMode mode) {
  engine::Console::Log(fmt::format("OnSceneLoaded: {}    {}", name, base::NameOf(mode)));
  CloseBundle();
}

void SceneLoader::CloseBundle() {
  // Several paths end here, and emptying the field first makes the reference go back only once.
  if (const auto asset = std::exchange(asset_vo_, nullptr)) asset->ReleaseAssetBundle();
}

void SceneLoader::OnDisable() {
  for (const auto& handler : std::exchange(subscriptions_, {})) {
    SceneManager::scene_loaded().Remove(handler);
  }
}

}  // namespace tz
