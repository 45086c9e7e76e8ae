/*
 * Reads bundles from disk and turns each into a record filled with its objects. A name is first
 * resolved to a path, which is empty for a rejected name; the read then runs inside the call or as
 * a routine on the loader's host. Failure leaves by the same way as success: the completion gets a
 * record whose kind and objects were not set.
 */
#include "assets/loading/loader_ab.h"

#include "assets/loading/loader_data.h"
#include "core/config/resource_path.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/text_asset.h"
#include "engine/device/console.h"

namespace tz {
namespace {

using engine::AssetBundle;

std::string Locate(const std::string& ab_name) {
  std::string path = LoaderAb::GetResUrl(ab_name);
  if (path.empty())
    engine::Console::Error("cannot load the bundle " + ab_name +
                           ": not a name below the resource root");
  return path;
}

std::shared_ptr<AssetBundle> ReadNow(const std::string& ab_name) {
  const std::string path = Locate(ab_name);
  return path.empty() ? nullptr : AssetBundle::LoadFromFile(path);
}

}  // namespace

void LoaderAb::LoadResource(const std::string& ab_name, const Completion& completion,
                            ResType res_type, bool is_sync_load) {
  // Without an active host no routine would run, so an asynchronous request is then read at once
  // instead of being lost.
  if (is_sync_load || !LoaderData::CanRunRoutines()) return SyncLoad(ab_name, completion, res_type);
  LoaderData::Get().host_component->StartRoutine(AsyncLoad(ab_name, completion, res_type));
}

std::string LoaderAb::GetRealAbName(const std::string& ab_name) const {
  return ab_name.ends_with(".ab") ? ab_name : ab_name + ".ab";
}

std::optional<std::string> LoaderAb::SyncLoadTextAsset(const std::string& ab_name) {
  // Goes straight to the file, so the result neither uses nor adds a registered record.
  const std::shared_ptr<AssetBundle> bundle = ReadNow(GetRealAbName(ab_name));
  if (!bundle) return std::nullopt;
  for (const auto& object : bundle->LoadAllAssets()) {
    if (const auto text = object.As<engine::TextAsset>()) return text->bytes();
  }
  return std::nullopt;
}

std::string LoaderAb::GetResUrl(const std::string& res_name) {
  return LocateResource(LoaderData::Get().res_root_dir, res_name);
}

void LoaderAb::SyncLoad(const std::string& ab_name, const Completion& completion,
                        ResType res_type) {
  const auto record = std::make_shared<AssetBundleVo>(ab_name);
  const std::shared_ptr<AssetBundle> bundle = ReadNow(ab_name);
  if (bundle) {
    record->set_res_type(res_type);
    // A scene's own bundle has no objects, but the bundles it depends on do.
    record->set_objs(bundle->LoadAllAssets());
  } else {
    engine::Console::Log("Failed to load AssetBundle");
  }
  completion(record);
}

engine::Routine LoaderAb::AsyncLoad(std::string ab_name, Completion completion, ResType res_type) {
  const auto record = std::make_shared<AssetBundleVo>(ab_name);
  if (const std::string path = Locate(ab_name); path.empty()) {
    // A rejected name waits a frame too, so that its completion does not run inside StartRoutine.
    co_await engine::NextFrame();
  } else {
    const auto read = AssetBundle::LoadFromFileAsync(path);
    co_await engine::Finished(*read);
    record->set_asset_bundle(read->asset_bundle());
  }
  // Covers both failures: for a rejected name the bundle was not set, and a failed read left it
  // null.
  if (record->asset_bundle()) {
    record->set_res_type(res_type);
    record->set_objs(record->asset_bundle()->LoadAllAssets());
  }
  completion(record);
}

}  // namespace tz
