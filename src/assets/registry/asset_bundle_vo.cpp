/*
 * Counts the references to one bundle and tells when it may go. ReleaseSelf stamps the time once
 * the count is 0, and the timed sweep measures idleness from that stamp, while a forced release
 * goes straight to ResPool::Evict, which may come back to Destroy here.
 */
#include "assets/registry/asset_bundle_vo.h"

#include "assets/loading/loader_config_manager.h"
#include "assets/registry/res_pool.h"
#include "base/error.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/resources.h"
#include "engine/device/time.h"
#include "engine/object/type.h"
#include "engine/render/texture.h"

namespace tz {
namespace {
constexpr float kGraceSeconds = 40;
}

void AssetBundleVo::set_objs(Objects objects) {
  objects_ = std::move(objects);
  for (const auto& object : objects_) {
    if (object) objects_by_name_[object->name()] = object;
  }
}

engine::Handle<engine::Object> AssetBundleVo::GetObject(std::string_view name,
                                                        const engine::Type& wanted) const {
  const auto found = objects_by_name_.find(name);
  if (found == objects_by_name_.end() || !found->second) return nullptr;
  const engine::Type& type = found->second->type();
  if (!type.IsA(wanted)) {
    base::Throw("\"{}\" of {} is a {}, not a {}", name, ab_name_, type.name(), wanted.name());
  }
  return found->second;
}

void AssetBundleVo::SetReleaseTime() {
  // Stamps ahead of now: asked for at 100 s, the record is stamped 140, and with an idle limit of
  // 60 s it becomes due at 200.
  if (ref_count_ <= 0) release_time_ = engine::Time::time() + kGraceSeconds;
}

float AssetBundleVo::GetOutTime() { return ResPool::Instance().idle_seconds(); }

bool AssetBundleVo::IsTimeOutRelease(float time) const {
  return IsLowMemRelease() && time - release_time_ >= GetOutTime();
}

void AssetBundleVo::ReleaseSelf(bool is_force) {
  // A count of 2 falls to 1 and nothing more happens; 1 falls to 0 and goes on; 0 stays 0 but is
  // stamped again and, by force, handed to Evict.
  if (ref_count_ > 0 && --ref_count_ > 0) return;
  release_time_ = engine::Time::time();
  if (is_force) ResPool::Instance().Evict(*this);
}

void AssetBundleVo::ReleaseSelfAndDepends(bool is_force) {
  // A record without references has none to give back to its dependencies; lowering them anyway
  // would take away references that other bundles hold.
  if (ref_count_ <= 0) return;
  ReleaseSelf(is_force);
  for (const std::string& name : LoaderConfigManager::GetAbDepends(ab_name_)) {
    if (const auto dependency = ResPool::Instance().GetPoolRes(name)) {
      dependency->ReleaseSelf(is_force);
    }
  }
}

void AssetBundleVo::ReleaseImediate(bool all_references) {
  if (all_references) {
    if (ref_count_ <= 0) return;
    ref_count_ = 0;
  }
  ReleaseSelf(false);
}

void AssetBundleVo::ReleaseObj() {
  for (const auto& object : std::exchange(objects_, {})) {
    if (object.As<engine::Texture2D>()) engine::Resources::UnloadAsset(object);
  }
}

void AssetBundleVo::ReleaseAssetBundle(bool is_force) {
  if (!asset_bundle_) return;
  std::exchange(asset_bundle_, nullptr)->Unload(is_force);
  if (is_force) objects_.clear();
}

void AssetBundleVo::Clear() {
  objects_.clear();
  objects_by_name_.clear();
  release_time_ = 0;
  is_first_load = true;
  is_use = is_dont_immediately = false;
}

void AssetBundleVo::Destroy() {
  ReleaseAssetBundle(true);
  // Finds objects only if the file was closed earlier: closing it by force has just cleared the
  // list.
  ReleaseObj();
  Clear();

  // A later read of the bundle may have registered another record.
  ResPool& pool = ResPool::Instance();
  const auto registered = pool.GetResPool().find(ab_name_);
  if (registered != pool.GetResPool().end() && registered->second.get() == this) {
    pool.QuitResPool(ab_name_);
  }
}

}  // namespace tz
