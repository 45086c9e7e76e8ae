/*
 * Keeps two registries by bundle name: records_ for what has been read and handles_ for what
 * callers are given. The garbage collections share Sweep and differ in the test they pass; they
 * destroy handles, which take their records along. Evict works on the records directly, for a
 * forced release. A name in spared_ is skipped by Sweep and turned away by Evict.
 */
#include "assets/registry/res_pool.h"

#include <algorithm>
#include <vector>

#include "assets/loading/loader_config_manager.h"
#include "engine/assets/resources.h"
#include "engine/device/console.h"
#include "engine/device/device.h"
#include "engine/device/time.h"

namespace tz {
namespace {
constexpr int kLowMemoryMegabytes = 1500;
}

ResPool::ResPool() : is_low_device_(engine::Device::Get().memory_megabytes < kLowMemoryMegabytes) {}

std::shared_ptr<AssetBundleVo> ResPool::GetPoolRes(std::string_view ab_name) {
  const auto found = records_.find(ab_name);
  if (found == records_.end()) return nullptr;
  // A lookup clears this flag whatever it is for, even one that only changes a dependency's count.
  found->second->is_first_load = false;
  return found->second;
}

void ResPool::AddPool(const std::string& ab_name, std::shared_ptr<AssetBundleVo> bundle_vo) {
  records_[ab_name] = std::move(bundle_vo);
}

std::shared_ptr<AssetVo> ResPool::GetAssetVo(std::string_view ab_name) const {
  const auto found = handles_.find(ab_name);
  return found == handles_.end() ? nullptr : found->second;
}

std::shared_ptr<AssetVo> ResPool::GetAssetVo(std::string res_name, std::string ab_name) {
  return std::make_shared<AssetVo>(std::move(res_name), std::move(ab_name));
}

void ResPool::AddAssetVo(const std::string& ab_name, std::shared_ptr<AssetVo> asset_vo) {
  handles_[ab_name] = std::move(asset_vo);
}

// A caller may still hold a swept handle when its bundle has a new one.
void ResPool::RemoveAssetVo(const AssetVo& asset_vo) {
  const auto found = handles_.find(asset_vo.ab_name);
  if (found != handles_.end() && found->second.get() == &asset_vo) handles_.erase(found);
}

std::shared_ptr<AssetVo> ResPool::CreateResItemVo(const std::string& res_name,
                                                  const std::string& ab_name,
                                                  std::shared_ptr<AssetBundleVo> bundle_vo) {
  std::shared_ptr<AssetVo>& handle = handles_[ab_name];
  if (!handle) handle = GetAssetVo(res_name, ab_name);
  // res_name follows the latest request even if the main asset stays: after "A.x", a request for
  // "A.y" of the same loaded bundle leaves res_name "A.y" and real_res_name "x".
  handle->res_name = res_name;
  handle->CheckReSetMianAsset(res_name, std::move(bundle_vo));
  return handle;
}

void ResPool::Release(std::string_view ab_name, bool is_imediate) {
  // With a count of 3, true drops it to 0 and false to 2. Neither destroys the record; a later
  // sweep may.
  if (const auto record = GetPoolRes(ab_name)) record->ReleaseImediate(is_imediate);
}

void ResPool::Spare(const std::vector<std::string>& names) {
  for (const std::string& name : names) ++spared_[name];
}

void ResPool::StopSparing(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const auto found = spared_.find(name);
    // Erased at 0, since Evict and Sweep test only whether the name is present. A name spared
    // twice needs two calls.
    if (found != spared_.end() && --found->second <= 0) spared_.erase(found);
  }
}

void ResPool::Evict(AssetBundleVo& record) {
  if (spared_.contains(record.ab_name())) return;
  // Idle bundles that depend on this one go with it. They are gathered first because Destroy takes
  // a record out of records_, and the shared pointers keep each alive meanwhile.
  std::vector<std::shared_ptr<AssetBundleVo>> dependents;
  for (const auto& [name, other] : records_) {
    if (other->IsAutoRelease() &&
        std::ranges::count(LoaderConfigManager::GetDepends(name), record.ab_name()) > 0) {
      dependents.push_back(other);
    }
  }
  record.Destroy();
  for (const std::shared_ptr<AssetBundleVo>& dependent : dependents) dependent->Destroy();
}

template <class Test>
void ResPool::Sweep(Test may_take) {
  std::vector<std::shared_ptr<AssetVo>> taken;
  for (const auto& [name, handle] : handles_) {
    if (may_take(*handle) && !spared_.contains(name)) taken.push_back(handle);
  }
  std::ranges::sort(taken, {}, &AssetVo::ab_name);  // spare instances end in an order scripts see
  for (const std::shared_ptr<AssetVo>& handle : taken) handle->Destroy();
}

void ResPool::Loop() {
  // The idle limit is also the interval: with 60 s and sweeps at 60 and 120, a bundle released at
  // 10 has been idle for 50 at the first and goes at the second.
  if (engine::Time::time() - last_timed_sweep_ < idle_seconds()) return;
  last_timed_sweep_ = engine::Time::time();
  GCRes();
}

void ResPool::GCRes() {
  Sweep(
      [now = engine::Time::time()](const AssetVo& handle) { return handle.IsTimeOutRelease(now); });
}

void ResPool::ChangeMapGC() {
  // Idle time does not count here: actor bundles go too, and so does a bundle released a moment
  // ago.
  Sweep([](const AssetVo& handle) { return handle.IsAutoRelease(); });
}

void ResPool::GCCollect() {
  // The sweep comes first, so that what it lets go is already unreferenced when ResGC looks for
  // unused assets.
  ChangeMapGC();
  ResGC();
}

void ResPool::LowMemGCRes() {
  Sweep([](const AssetVo& handle) { return handle.IsLowMemRelease(); });
}

void ResPool::LowMemoryGC() {
  engine::Console::Log("---warring lowMemory gc");
  LowMemGCRes();
  ResGC();
}

void ResPool::ResGC() { engine::Resources::UnloadUnusedAssets(); }

}  // namespace tz
