/*
 * Turns a short resource name into an asset name and a bundle name, and queues the bundle behind
 * those it depends on. The loaders for the different kinds differ only in how they form the two
 * names; they meet in the LoadResource for one asset, which hands over to BeginLoadResource. The
 * LoadResource for a list calls that one for each name and counts the answers. LoadLua queues
 * nothing and reads from a bundle already in the resource pool.
 */
#include "assets/loading/asset_loader.h"

#include <fmt/core.h>

#include "assets/countdown.h"
#include "assets/loading/asset_loader_util.h"
#include "assets/loading/loader_config_manager.h"
#include "assets/loading/loader_data.h"
#include "assets/loading/loader_manager.h"
#include "assets/registry/res_pool.h"
#include "base/text.h"
#include "core/config/system_config.h"
#include "core/utils/function_misc.h"
#include "engine/assets/text_asset.h"

namespace tz {
namespace {

using Names = AssetLoaderUtil;

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name comes back. The
// result is a view into the argument, which must outlive it.
std::string_view AfterLastSlash(std::string_view name) { return name.substr(name.rfind('/') + 1); }

void BeginLoadResource(std::unique_ptr<LoaderVo> request, ResType res_type, int priority,
                       bool is_sync_load) {
  // Dependencies get the same kind, priority and sync flag as the request that needs them. All
  // three are set before the move, since the manager owns the request afterwards.
  const auto add = [&](std::unique_ptr<LoaderVo> vo) {
    vo->resource_type = res_type;
    vo->priority = priority;
    vo->is_sync_load = is_sync_load;
    LoaderManager::Instance().AddToLoad(std::move(vo), priority);
  };
  // Dependencies are queued ahead of the bundle that needs them, and without a callback, so the
  // caller hears only of its own asset. The loop also has to come before the move below, which
  // leaves request empty.
  for (const std::string& name : LoaderConfigManager::GetDepends(request->ab_name())) {
    add(LoaderVo::NewVo(name, name, nullptr));
  }
  add(std::move(request));
}

// Wraps a loaded asset as a set of functions, so the UI side needs no AssetVo. Each function holds
// its own shared pointer, which keeps the record alive for as long as the item is kept.
AssetCallback HandingAnItemTo(const GameUIAgent::Completion& callback) {
  return [callback](const std::shared_ptr<AssetVo>& asset) {
    callback({.res_name = asset->res_name,
              .get_object = [asset] { return asset->GetObject(); },
              .get_instance = [asset] { return asset->GetInstance(); },
              .on_release = [asset] { asset->Release(); }});
  };
}

}  // namespace

void AssetLoader::Init(const engine::Handle<engine::Component>& host, bool is_load_ab,
                       const std::string& res_root_dir, base::Action callback) {
  LoaderData::SetLoadType(is_load_ab, res_root_dir);
  LoaderManager::Instance().InitLoader();
  // The callback goes with this last step, so whatever must be ready when it runs has to be set up
  // above.
  LoaderData::Init(host, std::move(callback));
}

void AssetLoader::LoadUITemplate(const std::string& res_name, const AssetCallback& callback,
                                 int priority, bool is_sync_load) {
  // "Bag.Main" stays whole as the asset name, while the bundle becomes UI.Bag.Prefabs.Main.
  LoadResource(res_name, Names::GetAbNameUI(res_name), ResType::UI, callback, priority,
               is_sync_load);
}

void AssetLoader::LoadUITexture(const std::string& res_name, const AssetCallback& callback,
                                int priority, bool is_sync_load) {
  LoadResource(res_name, Names::GetUITextureAbName(res_name), ResType::UITextures, callback,
               priority, is_sync_load);
}

void AssetLoader::LoadMapData(const std::string& map_id, const AssetCallback& callback,
                              int priority, bool is_sync_load) {
  // Map "7" is the asset MapData_7 in the bundle Scenes.Config.MapData.MapData_7. The helper puts
  // the prefix on the bundle name only, so the asset name gets it here; effects and actors do the
  // same with Pre_.
  LoadResource("MapData_" + map_id, Names::GetAbNameMap(map_id), ResType::MAP, callback, priority,
               is_sync_load);
}

void AssetLoader::LoadScenes(const std::string& scene_id, const AssetCallback& callback,
                             int priority, bool is_sync_load) {
  LoadResource(scene_id, Names::GetAbNameScene(scene_id), ResType::SCENES, callback, priority,
               is_sync_load);
}

void AssetLoader::LoadCell(const std::string& name, const AssetCallback& callback, int priority,
                           bool is_sync_load) {
  LoadResource(name, Names::GetAbNameCell(name), ResType::CELLS, callback, priority, is_sync_load);
}

void AssetLoader::LoadEffect(const std::string& name, const AssetCallback& callback, int priority,
                             bool is_sync_load) {
  LoadResource("Pre_" + name, Names::GetAbNameEffect(name), ResType::EFFECT, callback, priority,
               is_sync_load);
}

void AssetLoader::LoadActor(const std::string& name, const AssetCallback& callback, int priority,
                            bool is_sync_load) {
  LoadResource("Pre_" + name, Names::GetAbNameActor(name), ResType::ACTOR, callback, priority,
               is_sync_load);
}

void AssetLoader::LoadAdh(const std::string& name, const AssetCallback& callback, int priority,
                          bool is_sync_load) {
  LoadResource(name, Names::GetAbNameAdh(name), ResType::ADH, callback, priority, is_sync_load);
}

void AssetLoader::LoadAudio(const std::string& name, const AssetCallback& callback, int priority,
                            bool is_sync_load) {
  // Kept in a local because the asset name is a view into it. "Sound/click" gives the asset name
  // "click".
  const std::string ab_name = Names::GetAbNameAudio(name);
  LoadResource(AfterLastSlash(ab_name), ab_name, ResType::AUDIO, callback, priority, is_sync_load);
}

void AssetLoader::LoadCom(const std::string& ab_name, const AssetCallback& callback, int priority,
                          bool is_sync_load) {
  // "config/items" gives the asset name "items"; a dotted name has no slash and is passed on
  // whole.
  LoadResource(AfterLastSlash(ab_name), ab_name, ResType::DEFAULT, callback, priority,
               is_sync_load);
}

void AssetLoader::LoadRes(const std::string& res_name, ResType res_type,
                          const AssetCallback& callback, int priority, bool is_sync_load) {
  using enum ResType;
  // The table works because these loaders share one signature. A kind without a row here loads
  // nothing, and its callback isn't called, so a new ResType needs a row.
  static constexpr std::pair<ResType, decltype(&LoadCom)> kEntries[] = {
      {DEFAULT, &LoadCom},   {UITextures, &LoadUITexture}, {UI, &LoadUITemplate},
      {AUDIO, &LoadAudio},   {EFFECT, &LoadEffect},        {ACTOR, &LoadActor},
      {SCENES, &LoadScenes}, {CELLS, &LoadCell},           {ADH, &LoadAdh},
      {MAP, &LoadMapData},
  };
  for (const auto& [kind, load] : kEntries) {
    if (kind == res_type) return load(res_name, callback, priority, is_sync_load);
  }
}

void AssetLoader::LoadResource(std::string_view res_name, std::string_view ab_name,
                               ResType res_type, const AssetCallback& callback, int priority,
                               bool is_sync_load) {
  BeginLoadResource(LoaderVo::NewVo(res_name, ab_name, callback), res_type, priority, is_sync_load);
}

void AssetLoader::LoadResource(const std::vector<std::string>& ab_names, ResType res_type,
                               const ListCallback& load_all_complete,
                               const ProgressCallback& load_progress, int priority,
                               bool is_sync_load) {
  // An empty list answers at once with nullopt rather than an empty list. Without this return,
  // Countdown would run its action immediately for a count of 0.
  if (ab_names.empty()) return load_all_complete(std::nullopt);

  // Shared, because the callbacks may run after this function has returned. Assets are added in
  // the order they arrive, which need not be the order of the names.
  const auto assets = std::make_shared<AssetList>();
  const base::Action count_one = Countdown(ab_names.size(), [=] { load_all_complete(*assets); });
  const int count = static_cast<int>(ab_names.size());
  int position = 0;
  for (const std::string& name : ab_names) {
    // Each callback keeps its own position, counted from 1. If the third of three names arrives
    // first, the first progress report is (3, 3). The asset is stored before count_one, because
    // the last count hands the list over.
    const auto on_loaded = [=, position = ++position](const std::shared_ptr<AssetVo>& asset) {
      assets->push_back(asset);
      FunctionMisc::SecurityRunFunc(load_progress, position, count);
      count_one();
    };
    LoadResource(AfterLastSlash(name), name, res_type, on_loaded, priority, is_sync_load);
  }
}

std::optional<std::string> AssetLoader::LoadLua(std::string_view file_path) {
  if (!SystemConfig::IsLuaFromAb()) return std::nullopt;
  const std::vector<std::string_view> parts = base::Split(file_path, ".");
  // "Fight.Skill" reads the text Skill from luascripts/fight.ab, and an undotted "Main" reads Main
  // from luascripts/lua.ab. Only the bundle part is lowered, and parts between the first and the
  // last are ignored.
  const std::string bundle = parts.size() == 1 ? "lua" : base::ToLower(parts.front());
  const auto record = ResPool::Instance().GetPoolRes(fmt::format("luascripts/{0}.ab", bundle));
  if (!record) return std::nullopt;
  const auto script = record->GetObject<engine::TextAsset>(parts.back());
  return script ? std::optional(script->bytes()) : std::nullopt;
}

void AssetLoader::UILoaderTemplate(const std::string& res_name,
                                   const GameUIAgent::Completion& callback) {
  LoadUITemplate(res_name, HandingAnItemTo(callback));
}

void AssetLoader::UILoaderUITexture(const std::string& res_name,
                                    const GameUIAgent::Completion& callback) {
  LoadUITexture(res_name, HandingAnItemTo(callback));
}

// Takes the bundle's name, not the short name given to a loader.
void AssetLoader::Release(std::string_view ab_name, bool is_imediate) {
  ResPool::Instance().Release(ab_name, is_imediate);
}

void AssetLoader::LowMemoryGC() { ResPool::Instance().LowMemoryGC(); }
void AssetLoader::GC() { ResPool::Instance().GCCollect(); }

}  // namespace tz
