/*
 * Publishes asset loading, instance pools and sound to scripts, in three groups of bindings. Each
 * entry ties a script name to a native function, with defaults for trailing arguments where it has
 * them and a help text; where a call takes arguments, the help begins with their names. Small
 * functions ahead of the groups adapt what scripts pass to what the native side takes, such as nil
 * for a name or a plain integer for an enum. Scripts call by the quoted names, so these must stay
 * as they are spelt, even the odd ones.
 */
#include "assets/loading/asset_loader.h"
#include "assets/loading/asset_loader_util.h"
#include "assets/pools/game_model_pool.h"
#include "assets/scene/ui_pool_manager.h"
#include "assets/sound/audio_manager.h"
#include "engine/object/type.h"
#include "script/binding.h"

namespace tz {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::Object;
using script::Defaults;
using script::Doc;
using script::Pick;
using Instance = const Handle<GameObject>&;
using Text = const std::string&;

// The reference is taken before the type is looked at. An asset of another type therefore answers
// nil and still counts as one reference, which the script gives back with Release just as if it
// had received the object. The null test comes first because a handle without a main asset has no
// type to ask.
Handle<Object> GetObjectOfType(AssetVo& asset, const engine::Type& wanted) {
  const Handle<Object> object = asset.GetObject();
  return object && object->type().IsA(wanted) ? object : nullptr;
}

// Gives the binding one plain function for the overload of GetObject that takes a name and a type.
// Unlike GetObjectOfType, it can reach objects of the bundle other than the main asset.
Handle<Object> GetObjectByName(AssetVo& asset, Text name, const engine::Type& wanted) {
  return asset.GetObject(name, wanted);
}

// Scripts may pass nil for a name, which counts as an empty one.
bool GetModel(GameModelPool& pool, const std::optional<std::string>& name, ResType res_type,
              const ModelCallback& callback, int priority, bool is_sync_load, int model_limit) {
  // A nil name turns into "" here, and the pool answers false for an empty name, so a script that
  // passes nil gets false back instead of an argument error.
  return pool.GetModel(name.value_or(""), res_type, callback, priority, is_sync_load, model_limit);
}

// Takes a whole bundle name, such as "Effect.Prefabs.Pre_100", where GetModel above takes "100"
// and a ResType. Both are published as GetModel, and the second argument tells them apart: a
// callback here, a ResType there. There is no model limit in this form.
bool GetModelByUrl(GameModelPool& pool, const std::optional<std::string>& url,
                   const ModelCallback& callback, int priority, bool is_sync_load) {
  return pool.GetModel(url.value_or(""), callback, priority, is_sync_load);
}

// The two take any integer for the type.
void PlaySound(AudioManager& manager, Text sound_name, const std::optional<std::string>& key,
               int type, bool is_loop, float volume, float pitch) {
  // The braces convert the integer to the enum and compile only while the enum's underlying type
  // can hold every int; a narrower one would be refused. A number that matches no enumerator is
  // passed on as it is. A nil key becomes "", which makes the manager file the sound under its
  // name.
  manager.PlaySound(sound_name, key.value_or(""), AudioType{type}, is_loop, volume, pitch);
}

void StopAllAudio(AudioManager& manager, int type) { manager.StopAllAudio(AudioType{type}); }

}  // namespace

// Covers the way from a name to an asset. For example, LoadActor("100", f) asks for the asset
// Pre_100 in the bundle Actor.Prefabs.Pre_100, and f receives an AssetVo. The script then makes
// copies with GetInstance and gives its references back with Release.
SCRIPT_BINDINGS(AssetLoading) {
  // Scripts pass these values to GameModelPool, where they say which loader's naming a short name
  // follows.
  bind.Enum<ResType>("ResType");

  // These fill the last two parameters, priority and isSyncLoad, in that order, so
  // LoadCell("Rock", f) runs as LoadCell("Rock", f, Priority::DEFAULT, false). A loader that uses
  // them must end in the same two parameters.
  const auto usual = Defaults(Priority::DEFAULT, false);
  // Argument names for the loaders whose first argument is a resName; the ones that take a map,
  // scene or bundle name spell out their own list.
  const char* const load = "resName, callBack, priority, isSyncLoad";
  // All of these but LoadLua return nothing and answer through the callback, even when isSyncLoad
  // is true. LoadLua answers at once, because it reads a bundle that is already loaded, and so it
  // takes neither a callback nor the usual defaults.
  bind.Class<AssetLoader>("AssetLoader")
      .Static(
          "LoadUITemplate", &AssetLoader::LoadUITemplate, usual,
          Doc(load, "Loads the template module.name from UI.{module}.Prefabs.{name}: \"Bag.Main\""))
      .Static("LoadUITexture", &AssetLoader::LoadUITexture, usual,
              Doc(load,
                  "Loads a texture from UI.Textures.{resName}, or UI.Textures.Icon.{resName} if "
                  "dotted: \"bg\", \"Item.7\""))
      .Static("LoadMapData", &AssetLoader::LoadMapData, usual,
              Doc("mapId, callBack, priority, isSyncLoad",
                  "Loads the map data template MapData_{mapId}: \"7\""))
      .Static("LoadScenes", &AssetLoader::LoadScenes, usual,
              Doc("sceneId, callBack, priority, isSyncLoad",
                  "Loads the scene bundle Scenes.Source.{sceneId}: \"7\""))
      .Static("LoadCell", &AssetLoader::LoadCell, usual,
              Doc(load, "Loads a cell model from Scenes.Prefabs.Cells.{resName}: \"Rock\""))
      .Static(
          "LoadEffect", &AssetLoader::LoadEffect, usual,
          Doc(load, "Loads the effect Pre_{resName} from Effect.Prefabs.Pre_{resName}: \"100\""))
      .Static("LoadActor", &AssetLoader::LoadActor, usual,
              Doc(load, "Loads the actor Pre_{resName} from Actor.Prefabs.Pre_{resName}: \"100\""))
      .Static("LoadAudio", &AssetLoader::LoadAudio, usual,
              Doc(load, "Loads a sound from audio.{resName}: \"Sound/click\""))
      .Static("LoadAdh", &AssetLoader::LoadAdh, usual,
              Doc(load, "Loads a cell attachment from Scenes.Prefabs.Adhere.{resName}: \"Moss\""))
      .Static("LoadCom", &AssetLoader::LoadCom, usual,
              Doc("abName, callBack, priority, isSyncLoad",
                  "Loads a bundle by its dotted or / name, \"Config.Items\"; its asset is named "
                  "after the last /"))
      .Static("LoadLua", &AssetLoader::LoadLua,
              Doc("filePath",
                  "A dotted module's text from its loaded script bundle, \"Fight.Skill\"; nil if "
                  "absent"));

  // Gives the bundle names that the loaders work with, without loading anything. A script can pass
  // such a name on where a bundle name is wanted: GetAbNameEffect("100") is
  // Effect.Prefabs.Pre_100, which SeedModel takes as its path. GetAbNameUI looks at two parts
  // only, so "Bag.Main.Top" gives the same bundle as "Bag.Main".
  bind.Class<AssetLoaderUtil>("AssetLoaderUtil")
      .Static(
          "GetAbNameUI", &AssetLoaderUtil::GetAbNameUI,
          Doc("resName",
              "The bundle UI.{1}.Prefabs.{2} of the first two parts of module.name: \"Bag.Main\""))
      .Static("GetUITextureAbName", &AssetLoaderUtil::GetUITextureAbName,
              Doc("resName",
                  "The bundle UI.Textures.{resName}, or UI.Textures.Icon.{resName} if dotted: "
                  "\"Item.7\""))
      .Static("GetAbNameMap", &AssetLoaderUtil::GetAbNameMap,
              Doc("resName", "The bundle Scenes.Config.MapData.MapData_{resName}: \"7\""))
      .Static("GetAbNameScene", &AssetLoaderUtil::GetAbNameScene,
              Doc("resName", "The bundle Scenes.Source.{resName}: \"7\""))
      .Static("GetScenesPath", &AssetLoaderUtil::GetScenesPath,
              Doc("sceneID", "The scene bundle's file in the read-only data folder: \"7\""))
      .Static("GetAbNameCell", &AssetLoaderUtil::GetAbNameCell,
              Doc("resName", "The bundle Scenes.Prefabs.Cells.{resName}: \"Rock\""))
      .Static("GetAbNameAdh", &AssetLoaderUtil::GetAbNameAdh,
              Doc("resName", "The bundle Scenes.Prefabs.Adhere.{resName}: \"Moss\""))
      .Static("GetAbNameEffect", &AssetLoaderUtil::GetAbNameEffect,
              Doc("resName", "The bundle Effect.Prefabs.Pre_{resName}: \"100\""))
      .Static("GetAbNameActor", &AssetLoaderUtil::GetAbNameActor,
              Doc("resName", "The bundle Actor.Prefabs.Pre_{resName}: \"100\""))
      .Static("GetAbNameAudio", &AssetLoaderUtil::GetAbNameAudio,
              Doc("resName", "The bundle audio.{resName}: \"Sound/click\""))
      .Static("GetAbNamePerforMaterial", &AssetLoaderUtil::GetAbNamePerforMaterial,
              Doc("resName", "Perfor.Materials. followed by the name: \"Ice\""))
      .Static("GetConfigName", &AssetLoaderUtil::GetConfigName,
              Doc("configName, index", "config/{configName}/{index}: (\"Skill\", 3)"))
      .StaticProperty("strPlatform", &AssetLoaderUtil::strPlatform,
                      Doc("The resource server's platform folder, android"));

  bind.Class<AssetBundleVo>("AssetBundleVo");  // only for AssetVo's two operations that take one

  // GetObject, GetInstance, GetInstanceByPool and AddCount each take a reference per call, and
  // Release gives one back, so two GetInstance calls need two Release calls. GetAsset and
  // ReleaseSceneObject leave the count alone. A count of zero only makes the handle ready for the
  // sweeps that the Is...Release tests describe, unless Release(true) unloads it at once. Release
  // and GetObject are bound several times under one name and told apart by their arguments; Pick
  // chooses the native overload by its parameter types, and the form for a single object passes
  // null as the second.
  bind.Class<AssetVo>("AssetVo")
      .Constructor<std::string, std::string>(
          Doc("resName, abName", "A handle of these names, not registered; holds nothing yet"))
      .Field("resName", &AssetVo::res_name, Doc("The asset name of the last request served"))
      .Field("realResName", &AssetVo::real_res_name,
             Doc("The main asset's name: the last dotted part of resName"))
      .Field("abName", &AssetVo::ab_name, Doc("The bundle's file name, lower case, / separated"))
      .Field("priority", &AssetVo::priority, Doc("The priority of the last request served"))
      .Method("SetVo", &AssetVo::SetVo,
              Doc("resName, abName", "Sets both names, and realResName from resName"))
      .Method(
          "GetRealResName", [](AssetVo&, Text name) { return AssetVo::GetRealResName(name); },
          Doc("name",
              "The last part of a dotted name, \"Actor.Prefabs.Pre_100\"; the whole name without a "
              "dot"))
      .Method("SetRes", &AssetVo::SetRes, Defaults(true),
              Doc("bundleVo, isAdd", "Sets the bundle and takes its realResName object as main"))
      .Method("CheckReSetMianAsset", &AssetVo::CheckReSetMianAsset,
              Doc("name, abVo", "Only without a main asset: takes this name and bundle"))
      .Method("IsNil", &AssetVo::IsNil, Doc("Whether there is no main asset"))
      .Method("IsInPool", &AssetVo::IsInPool, Doc("Whether the bundle holds objects"))
      .Method("GetAsset", &AssetVo::GetAsset,
              Doc("The main asset, taking no reference; nil, and an error logged, if absent"))
      .Method(
          "GetObject", [](AssetVo& asset) { return asset.GetObject(); },
          Doc("Takes a reference and answers the main asset, or nil"))
      .Method("GetObject", &GetObjectOfType,
              Doc("type", "Takes a reference; the main asset if it is of that class, else nil"))
      .Method("GetObject", &GetObjectByName,
              Doc("name, type", "Takes a reference; the bundle's object of that name and class"))
      .Method("GetInstance", &AssetVo::GetInstance,
              Doc("Takes a reference and answers a new copy of the main asset; nil without one"))
      .Method("GetInstanceByPool", &AssetVo::GetInstanceByPool,
              Doc("Takes a reference; the last pooled copy, activated, or a new one"))
      .Method("ReleaseSceneObject", &AssetVo::ReleaseSceneObject,
              Doc("obj", "Parks a copy in the pool, hidden and reset; gives no reference back"))
      .Method("AddCount", &AssetVo::AddCount,
              Doc("Takes a reference to the bundle and each bundle it depends on"))
      .Method("Release", Pick<bool>(&AssetVo::Release), Defaults(false),
              Doc("isForce", "Gives a reference back; isForce unloads what reaches none"))
      .Method("Release", Pick<Instance, Instance>(&AssetVo::Release),
              Doc("obj, obj1", "Parks the copies given, then gives one reference back"))
      .Method(
          "Release", [](AssetVo& asset, GameObject& object) { asset.Release(object, nullptr); },
          Doc("obj", "Parks the copy, then gives one reference back"))
      .Method("ReleaseAssetBundle", &AssetVo::ReleaseAssetBundle,
              Doc("Closes the bundle's file and keeps its objects"))
      .Method("IsTimeOutRelease", &AssetVo::IsTimeOutRelease,
              Doc("nowTime", "Whether the timed sweep takes it: unreferenced and idle long enough"))
      .Method("IsAutoRelease", &AssetVo::IsAutoRelease,
              Doc("Whether a map change takes it: unreferenced, and no script bundle"))
      .Method("IsActorRelease", &AssetVo::IsActorRelease, Doc("The same test as IsAutoRelease"))
      .Method("IsLowMemRelease", &AssetVo::IsLowMemRelease,
              Doc("Whether low memory takes it: unreferenced, and neither script nor actor"))
      .Method("Destroy", &AssetVo::Destroy,
              Doc("Unloads the bundle and the pooled copies, and forgets the handle"));
}

// Offers two sources of ready instances. GameModelPool lends instances out and takes them back for
// reuse, while UIPoolManager makes a new one for each call.
SCRIPT_BINDINGS(AssetPools) {
  // SeedModel only records a number, and ResetAll acts on it, so the seeds have to be set first.
  // With a seed of 3, a pool with five free instances is cut to three, and one with a single free
  // instance gets two more. In GetModel by name and kind, the third default is the model limit, so
  // a script that leaves it out gets no limit.
  bind.Class<GameModelPool>("GameModelPool")
      .Singleton()
      .Method("GetModel", &GetModel, Defaults(Priority::DEFAULT, false, 0),
              Doc("strModelName, resType, callback, priority, isSyncLoad, modelLimit -> ok",
                  "Calls back with a pooled instance of a loader's name, (\"100\", ResType.ACTOR); "
                  "false for an "
                  "empty name; limit 0 for none"))
      .Method("GetModel", &GetModelByUrl, Defaults(Priority::DEFAULT, false),
              Doc("strModelUrl, callback, priority, isSyncLoad -> ok",
                  "The same from the pool of a bundle name, \"Effect.Prefabs.Pre_100\"; false for "
                  "an empty name"))
      .Method("SeedModel", Pick<Text, int>(&GameModelPool::SeedModel),
              Doc("path, count",
                  "How many free instances the next ResetAll keeps or makes, of a bundle name: "
                  "\"Effect.Prefabs.Pre_100\""))
      .Method("SeedModel", Pick<Text, ResType, int>(&GameModelPool::SeedModel),
              Doc("strModelName, resType, count", "The same for the pool of a name and kind"))
      .Method("HideAll", &GameModelPool::HideAll, Doc("Takes every instance in use back"))
      .Method(
          "ResetAll", &GameModelPool::ResetAll,
          Doc("callback", "Trims or fills every pool to its seed; calls back once all are done"));

  // Bound without a name or a constructor: scripts use such an object when they are handed one and
  // don't make their own. After Release or Destroy the instance belongs to the pool again and may
  // be lent to another caller, so the script must not go on using it.
  bind.Class<GameItemObject>()
      .Method("Release", &GameItemObject::Release, Doc("Gives the instance back to its pool"))
      .Method("Destroy", &GameItemObject::Destroy,
              Doc("Gives the instance back to its pool, destroying nothing"));

  // The callback may receive nil, so a script has to test for it before it uses the instance.
  // DestroyUI takes the same module.name that the template was loaded with.
  bind.Class<UIPoolManager>("UIPoolManager")
      .Singleton()
      .Method("LoadUITemplate", &UIPoolManager::LoadUITemplate,
              Doc("resName, callBack",
                  "Calls back with a new instance of module.name, \"Bag.Main\", or nil"))
      .Method("DestroyUI", &UIPoolManager::DestroyUI,
              Doc("resName", "Force-releases the held handle of module.name, \"Bag.Main\""));
}

// One string identifies a sound in every later call: its key if it was given one, or else its
// name. A "Sound/bell" played with the key "alarm" is stopped by StopSound("alarm"); played with a
// nil key, it is stopped by StopSound("Sound/bell").
SCRIPT_BINDINGS(Sound) {
  bind.Enum<AudioType>("AudioType");

  // PlaySound's defaults cover isLoop, volume and pitch, so the type must be given, and so must
  // the key, if only as nil. Render has to be called every frame, since it sets sound up on its
  // first call and frees the sounds that have ended.
  bind.Class<AudioManager>("AudioManager")
      .Singleton()
      .Method("PlaySound", &PlaySound, Defaults(false, 1.0f, 1.0f),
              Doc("strSoundName, key, type, isLoop, volume, pitch",
                  "Plays audio.{name}, \"Sound/bell\", found later by key, or by name when key is "
                  "nil or empty"))
      .Method("IsActiving", &AudioManager::IsActiving,
              Doc("strSoundName",
                  "Whether the sound of that key or name, \"Sound/bell\", plays, or is still being "
                  "loaded"))
      .Method("StopSound", &AudioManager::StopSound,
              Doc("strSoundName", "Stops the sound of that key or name, \"Sound/bell\""))
      .Method("PauseSound", &AudioManager::PauseSound,
              Doc("strSoundName", "Pauses the sound of that key or name, \"Sound/bell\""))
      .Method("SetVolume", &AudioManager::SetVolume,
              Doc("strSoundName, volume", "Sets a playing sound's volume, 0 to 1"))
      .Method("SetPitch", &AudioManager::SetPitch,
              Doc("strSoundName, pitch", "Sets a playing sound's pitch, 1 as recorded"))
      .Method("StopAllAudio", &StopAllAudio,
              Doc("type", "Stops every sound of an AudioType; none (0) stops both kinds"))
      .Method("DestroyAllAudio", &AudioManager::DestroyAllAudio,
              Doc("Stops every sound and destroys the pooled players"))
      .Method(
          "Render", &AudioManager::Render,
          Doc("curTimer, tick", "Each frame: frees ended sounds; the first call sets sound up"));
}

}  // namespace tz
