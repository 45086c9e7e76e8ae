// One asset file of a JSON kind, in a bundle of its own, as the client loads it: a template is
// read with its fields and references, then copied into the scene and run for a frame; a scene is
// loaded beside the one there is.

#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_archive.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_manager.h"
#include "support/asset_input.h"
#include "support/fuzz_app.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::AssetInput input(fuzz::kJsonEndings, fuzz::Bytes(data, size));
  if (input.ending.empty()) return 0;
  const std::string archive = engine::WriteBundleArchive({{input.file, std::string(input.bytes)}});

  fuzz::FuzzApp app;
  const auto bundle = engine::AssetBundle::LoadFromMemory(archive, "fuzz/asset.ab");
  if (!bundle) return 0;
  if (bundle->is_scene_bundle()) {
    engine::SceneManager::LoadAsync("Asset", engine::LoadSceneMode::Additive);
  } else {
    for (const engine::Handle<engine::Object>& object : bundle->LoadAllAssets()) {
      if (const auto original = object.As<engine::GameObject>()) engine::Instantiate(*original);
    }
  }
  app.RunFrames(2);
  bundle->Unload(true);
  app.RunFrames();
  return 0;
}
