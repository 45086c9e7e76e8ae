/*
 * Answers which bundles a bundle depends on, from a manifest that is itself loaded as a bundle.
 * Until Init has called back, and after a failed read, the lookups give empty lists. Full
 * dependency lists are computed on first use and cached in process-wide state, which Init empties,
 * so a list obtained by reference must not be kept across Init.
 */
#include "assets/loading/loader_config_manager.h"

#include <algorithm>

#include "assets/loading/asset_loader.h"
#include "assets/loading/loader_data.h"
#include "base/process_state.h"
#include "base/text.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/device/player_prefs.h"

namespace tz {
namespace {

using engine::AssetBundleManifest;
using Names = LoaderConfigManager::Names;

struct Config {
  engine::Handle<AssetBundleManifest> manifest;
  base::TextMap<Names> all_dependencies;  // every reference that is taken asks for these
  Names none;
};

Config& State() { return base::ProcessState<Config>::Get(); }

}  // namespace

void LoaderConfigManager::Init(const std::string& manifest_name, base::Action callback) {
  State() = {};
  if (LoaderData::Get().load_type == LoadResType::Editer) return callback();

  const auto on_read = [callback](const std::shared_ptr<AssetVo>& asset) {
    // The reference is never given back, so that no sweep takes the manifest.
    State().manifest =
        asset->GetObject(AssetBundleManifest::kObjectName, engine::Object::StaticType())
            .As<AssetBundleManifest>();
    callback();
  };
  // The manifest is still empty here, so this load asks for no dependencies of its own.
  AssetLoader::LoadResource(manifest_name, manifest_name, ResType::DEFAULT, on_read);
}

const Names& LoaderConfigManager::GetAllAb() {
  return State().manifest ? State().manifest->GetAllAssetBundles() : State().none;
}

const Names& LoaderConfigManager::GetDirectDepends(std::string_view ab_name) {
  return State().manifest ? State().manifest->GetDirectDependencies(ab_name) : State().none;
}

const Names& LoaderConfigManager::GetDepends(std::string_view ab_name) {
  Config& config = State();
  // Also covers a missing manifest, which would otherwise be dereferenced below. Bundles without
  // dependencies get no cache entry.
  if (GetDirectDepends(ab_name).empty()) return config.none;
  const auto known = config.all_dependencies.find(ab_name);
  if (known != config.all_dependencies.end()) return known->second;
  return config.all_dependencies[std::string(ab_name)] =
             config.manifest->GetAllDependencies(ab_name);
}

// Names already present keep their place: if "c" needs "a" and "b", a list holding "b" becomes
// "b", "a", "c".
void LoaderConfigManager::DeepDepends(const std::string& ab_name, Names& list) {
  const auto append = [&](const std::string& name) {
    if (std::ranges::find(list, name) == list.end()) list.push_back(name);
  };
  std::ranges::for_each(GetDepends(ab_name), append);
  append(ab_name);
}

Names& LoaderConfigManager::GetLanguageDepends(Names& ab_names) {
  const std::string language = engine::PlayerPrefs::GetString("languagedes", "Jianti");
  for (std::string& name : ab_names) {
    // The underscore is needed for a match, but then each "Jianti" in the name is replaced:
    // "font_Jianti" becomes "font_English" when the stored language is "English".
    if (name.find("_Jianti") != std::string::npos)
      name = base::ReplaceAll(name, "Jianti", language);
  }
  return ab_names;
}

}  // namespace tz
