#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_source.h"
#include "engine/object/type.h"
#include "script/binding.h"

namespace engine {

SCRIPT_BINDINGS(EngineContent) {
  bind.Class<Resources>("Engine.Resources")
      .Static("Load", [](std::string_view path) { return Resources::Load(path); })
      .Static("Load",
              [](std::string_view path, const Type& type) { return Resources::Load(path, type); })
      .Static("UnloadAsset", &Resources::UnloadAsset)
      .Static("UnloadUnusedAssets", &Resources::UnloadUnusedAssets);

  bind.Class<TextAsset>().Property("bytes", &TextAsset::bytes).Property("text", &TextAsset::text);

  bind.Class<AudioClip>().Property("length", &AudioClip::length);

  bind.Class<AudioSource>()
      .Property("isPlaying", &AudioSource::is_playing)
      .Property("time", &AudioSource::time)
      .Method("Play", &AudioSource::Play)
      .Method("Pause", &AudioSource::Pause)
      .Method("Stop", &AudioSource::Stop);
}

}  // namespace engine
