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
using script::Pick;
using Instance = const Handle<GameObject>&;
using Text = const std::string&;

Handle<Object> GetObjectOfType(AssetVo& asset, const engine::Type& wanted) {
  const Handle<Object> object = asset.GetObject();
  return object && object->type().IsA(wanted) ? object : nullptr;
}

Handle<Object> GetObjectByName(AssetVo& asset, Text name, const engine::Type& wanted) {
  return asset.GetObject(name, wanted);
}

// Scripts may pass nil for a name, which counts as an empty one.
bool GetModel(GameModelPool& pool, const std::optional<std::string>& name, ResType res_type,
              const ModelCallback& callback, int priority, bool is_sync_load, int model_limit) {
  return pool.GetModel(name.value_or(""), res_type, callback, priority, is_sync_load, model_limit);
}

bool GetModelByUrl(GameModelPool& pool, const std::optional<std::string>& url,
                   const ModelCallback& callback, int priority, bool is_sync_load) {
  return pool.GetModel(url.value_or(""), callback, priority, is_sync_load);
}

// The two take any integer for the type.
void PlaySound(AudioManager& manager, Text sound_name, const std::optional<std::string>& key,
               int type, bool is_loop, float volume, float pitch) {
  manager.PlaySound(sound_name, key.value_or(""), AudioType{type}, is_loop, volume, pitch);
}

void StopAllAudio(AudioManager& manager, int type) { manager.StopAllAudio(AudioType{type}); }

}  // namespace

SCRIPT_BINDINGS(AssetLoading) {
  bind.Enum<ResType>("ResType");

  const auto usual = Defaults(Priority::DEFAULT, false);
  bind.Class<AssetLoader>("AssetLoader")
      .Static("LoadUITemplate", &AssetLoader::LoadUITemplate, usual)
      .Static("LoadUITexture", &AssetLoader::LoadUITexture, usual)
      .Static("LoadMapData", &AssetLoader::LoadMapData, usual)
      .Static("LoadScenes", &AssetLoader::LoadScenes, usual)
      .Static("LoadCell", &AssetLoader::LoadCell, usual)
      .Static("LoadEffect", &AssetLoader::LoadEffect, usual)
      .Static("LoadActor", &AssetLoader::LoadActor, usual)
      .Static("LoadAudio", &AssetLoader::LoadAudio, usual)
      .Static("LoadAdh", &AssetLoader::LoadAdh, usual)
      .Static("LoadCom", &AssetLoader::LoadCom, usual)
      .Static("LoadLua", &AssetLoader::LoadLua);

  bind.Class<AssetLoaderUtil>("AssetLoaderUtil")
      .Static("GetAbNameUI", &AssetLoaderUtil::GetAbNameUI)
      .Static("GetUITextureAbName", &AssetLoaderUtil::GetUITextureAbName)
      .Static("GetAbNameMap", &AssetLoaderUtil::GetAbNameMap)
      .Static("GetAbNameScene", &AssetLoaderUtil::GetAbNameScene)
      .Static("GetScenesPath", &AssetLoaderUtil::GetScenesPath)
      .Static("GetAbNameCell", &AssetLoaderUtil::GetAbNameCell)
      .Static("GetAbNameAdh", &AssetLoaderUtil::GetAbNameAdh)
      .Static("GetAbNameEffect", &AssetLoaderUtil::GetAbNameEffect)
      .Static("GetAbNameActor", &AssetLoaderUtil::GetAbNameActor)
      .Static("GetAbNameAudio", &AssetLoaderUtil::GetAbNameAudio)
      .Static("GetAbNamePerforMaterial", &AssetLoaderUtil::GetAbNamePerforMaterial)
      .Static("GetConfigName", &AssetLoaderUtil::GetConfigName)
      .StaticProperty("strPlatform", &AssetLoaderUtil::strPlatform);

  bind.Class<AssetBundleVo>("AssetBundleVo");  // only for AssetVo's two operations that take one

  bind.Class<AssetVo>("AssetVo")
      .Constructor<std::string, std::string>()
      .Field("resName", &AssetVo::res_name)
      .Field("realResName", &AssetVo::real_res_name)
      .Field("abName", &AssetVo::ab_name)
      .Field("priority", &AssetVo::priority)
      .Method("SetVo", &AssetVo::SetVo)
      .Method("GetRealResName", [](AssetVo&, Text name) { return AssetVo::GetRealResName(name); })
      .Method("SetRes", &AssetVo::SetRes, Defaults(true))
      .Method("CheckReSetMianAsset", &AssetVo::CheckReSetMianAsset)
      .Method("IsNil", &AssetVo::IsNil)
      .Method("IsInPool", &AssetVo::IsInPool)
      .Method("GetAsset", &AssetVo::GetAsset)
      .Method("GetObject", [](AssetVo& asset) { return asset.GetObject(); })
      .Method("GetObject", &GetObjectOfType)
      .Method("GetObject", &GetObjectByName)
      .Method("GetInstance", &AssetVo::GetInstance)
      .Method("GetInstanceByPool", &AssetVo::GetInstanceByPool)
      .Method("ReleaseSceneObject", &AssetVo::ReleaseSceneObject)
      .Method("AddCount", &AssetVo::AddCount)
      .Method("Release", Pick<bool>(&AssetVo::Release), Defaults(false))
      .Method("Release", Pick<Instance, Instance>(&AssetVo::Release))
      .Method("Release", [](AssetVo& asset, GameObject& object) { asset.Release(object, nullptr); })
      .Method("ReleaseAssetBundle", &AssetVo::ReleaseAssetBundle)
      .Method("IsTimeOutRelease", &AssetVo::IsTimeOutRelease)
      .Method("IsAutoRelease", &AssetVo::IsAutoRelease)
      .Method("IsActorRelease", &AssetVo::IsActorRelease)
      .Method("IsLowMemRelease", &AssetVo::IsLowMemRelease)
      .Method("Destroy", &AssetVo::Destroy);
}

SCRIPT_BINDINGS(AssetPools) {
  bind.Class<GameModelPool>("GameModelPool")
      .Singleton()
      .Method("GetModel", &GetModel, Defaults(Priority::DEFAULT, false, 0))
      .Method("GetModel", &GetModelByUrl, Defaults(Priority::DEFAULT, false))
      .Method("SeedModel", Pick<Text, int>(&GameModelPool::SeedModel))
      .Method("SeedModel", Pick<Text, ResType, int>(&GameModelPool::SeedModel))
      .Method("HideAll", &GameModelPool::HideAll)
      .Method("ResetAll", &GameModelPool::ResetAll);

  bind.Class<GameItemObject>()
      .Method("Release", &GameItemObject::Release)
      .Method("Destroy", &GameItemObject::Destroy);

  bind.Class<UIPoolManager>("UIPoolManager")
      .Singleton()
      .Method("LoadUITemplate", &UIPoolManager::LoadUITemplate)
      .Method("DestroyUI", &UIPoolManager::DestroyUI);
}

SCRIPT_BINDINGS(Sound) {
  bind.Enum<AudioType>("AudioType");

  bind.Class<AudioManager>("AudioManager")
      .Singleton()
      .Method("PlaySound", &PlaySound, Defaults(false, 1.0f, 1.0f))
      .Method("IsActiving", &AudioManager::IsActiving)
      .Method("StopSound", &AudioManager::StopSound)
      .Method("PauseSound", &AudioManager::PauseSound)
      .Method("SetVolume", &AudioManager::SetVolume)
      .Method("SetPitch", &AudioManager::SetPitch)
      .Method("StopAllAudio", &StopAllAudio)
      .Method("DestroyAllAudio", &AudioManager::DestroyAllAudio)
      .Method("Render", &AudioManager::Render);
}

}  // namespace tz
