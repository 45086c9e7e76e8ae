// One asset file of a binary or text kind, in a bundle of its own, as the client loads it: images,
// sounds and texts are decoded, and a sound plays for a few frames.

#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_archive.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "support/asset_input.h"
#include "support/fuzz_app.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::AssetInput input(fuzz::kMediaEndings, fuzz::Bytes(data, size));
  if (input.ending.empty()) return 0;
  const std::string archive = engine::WriteBundleArchive({{input.file, std::string(input.bytes)}});

  fuzz::FuzzApp app;
  const auto bundle = engine::AssetBundle::LoadFromMemory(archive, "fuzz/asset.ab");
  if (!bundle) return 0;
  for (const engine::Handle<engine::Object>& object : bundle->LoadAllAssets()) {
    if (const auto text = object.As<engine::TextAsset>()) text->text();
    if (const auto clip = object.As<engine::AudioClip>()) {
      auto& source = engine::GameObject::Create("Speaker").AddComponent<engine::AudioSource>();
      source.set_clip(clip);
      source.Play();
    }
  }
  app.RunFrames(3);
  bundle->Unload(true);
  return 0;
}
