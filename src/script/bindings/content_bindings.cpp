/*
 * Registers the script names for built-in resources, text assets and sound. Each chain pairs a
 * script name with a C++ callable and the Doc text that describes it, so no asset is loaded and no
 * sound is played while the chains run; that happens when a script calls an entry. A script
 * typically gets an asset through Resources, then reads it as a TextAsset or hands it to an
 * AudioSource as its clip.
 */
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_source.h"
#include "engine/object/type.h"
#include "script/binding.h"

namespace engine {

using script::Doc;

SCRIPT_BINDINGS(EngineContent) {
  // Taking a function's address carries no default arguments and cannot choose between overloads,
  // so each form of Load gets a lambda with its exact parameters. Both share one script name, and
  // the arguments decide: a path alone, or a path and a Type.
  bind.Class<Resources>("Engine.Resources")
      .Static(
          "Load", [](std::string_view path) { return Resources::Load(path); },
          Doc("path",
              "A built-in resource by its path, \"FirstRes/UI/Textures/logo_0\"; the ending may be "
              "left "
              "out; nil when there is none"))
      .Static(
          "Load",
          [](std::string_view path, const Type& type) { return Resources::Load(path, type); },
          Doc("path, type", "A built-in resource of that class; nil when there is none"))
      .Static("UnloadAsset", &Resources::UnloadAsset,
              Doc("asset", "Destroys the asset next frame, unless something still shows it"))
      .Static("UnloadUnusedAssets", &Resources::UnloadUnusedAssets,
              Doc("Next frame, destroys every asset and template that nothing leads to"));

  // Both properties have a getter and no setter here. They differ for a file that starts with a
  // byte order mark: EF BB BF 41 is four bytes in bytes but just "A" in text.
  bind.Class<TextAsset>()
      .Property("bytes", &TextAsset::bytes, Doc("The file's bytes as they are"))
      .Property("text", &TextAsset::text, Doc("The file's text, without a byte order mark"));

  bind.Class<AudioClip>().Property("length", &AudioClip::length, Doc("In seconds"));

  // FieldDoc takes a name and a text but no member pointer, so the compiler cannot notice a
  // renamed field; keep these strings in step by hand. Play depends on what came before: after
  // Pause at 3 seconds it goes on from 3, after Stop it begins at 0.
  bind.Class<AudioSource>()
      .Property("isPlaying", &AudioSource::is_playing, Doc("Playing, not paused nor stopped"))
      .Property("time", &AudioSource::time, Doc("Seconds into the clip"))
      .Method("Play", &AudioSource::Play,
              Doc("Goes on when paused, else starts over; needs a clip and an active source"))
      .Method("Pause", &AudioSource::Pause, Doc("Holds the sound where it is, for Play"))
      .Method("Stop", &AudioSource::Stop, Doc("Stops, back at the beginning"))
      .FieldDoc("clip", Doc("What it plays; another one stops the playing"))
      .FieldDoc("volume", Doc("From 0 to 1"))
      .FieldDoc("pitch", Doc("The speed, from 0 to 3; 1 as recorded"))
      .FieldDoc("loop", Doc("Whether the clip starts over at its end"))
      .FieldDoc("playOnAwake", Doc("Whether it plays whenever it is enabled"));
}

}  // namespace engine
