#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/registry/asset_vo.h"
#include "base/text.h"
#include "core/single.h"

namespace tz {

// The registries of bundle records and of handles, both by the bundle's file name, and the sweeps
// that unload bundles without references. What the loader says it awaits is never unloaded.
class ResPool : public Single<ResPool> {
 public:
  using Records = base::TextMap<std::shared_ptr<AssetBundleVo>>;

  ResPool();

  bool is_low_device() const { return is_low_device_; }

  // The timed sweep's period, and how long a bundle must have been idle for it.
  float idle_seconds() const { return is_low_device_ ? 20 : 60; }

  // Only records that hold objects are registered. Finding one ends its first load.
  std::shared_ptr<AssetBundleVo> GetPoolRes(std::string_view ab_name);
  void AddPool(const std::string& ab_name, std::shared_ptr<AssetBundleVo> bundle_vo);
  void QuitResPool(const std::string& ab_name) { records_.erase(ab_name); }
  const Records& GetResPool() const { return records_; }

  std::shared_ptr<AssetVo> GetAssetVo(std::string_view ab_name) const;
  static std::shared_ptr<AssetVo> GetAssetVo(std::string res_name,
                                             std::string ab_name);  // a new one
  void AddAssetVo(const std::string& ab_name, std::shared_ptr<AssetVo> asset_vo);
  void RemoveAssetVo(const AssetVo& asset_vo);

  // Does nothing: a handle keeps only the instances that are released to it.
  static void AddSceneObjectToAssetVo(std::string_view, std::string_view, engine::GameObject&) {}

  // The handle for a completed request, which exists even when the read failed.
  std::shared_ptr<AssetVo> CreateResItemVo(const std::string& res_name, const std::string& ab_name,
                                           std::shared_ptr<AssetBundleVo> bundle_vo);

  // Gives back one reference, or all, of that record alone.
  void Release(std::string_view ab_name, bool is_imediate);

  // For a forced release: destroys the record now. Unreferenced records that depend on it go too,
  // since their objects would have lost what they refer to.
  void Evict(AssetBundleVo& record);

  // The bundles that bundles on their way depend on, counted in when a request is queued and out
  // when its read ends. They may have no references yet, but unloading one would leave the
  // arriving bundle without what it refers to, so sweeps and forced releases spare them.
  void Spare(const std::vector<std::string>& names);
  void StopSparing(const std::vector<std::string>& names);

  // The timed sweep: Loop runs it whenever its period is over.
  void Loop();
  void GCRes();
  void IntervalGC() { GCRes(); }

  // The second of each pair also unloads the engine's unused assets, which is all ResGC does.
  void ChangeMapGC();
  void GCCollect();
  void LowMemGCRes();
  void LowMemoryGC();
  static void ResGC();

 private:
  template <class Test>
  void Sweep(Test may_take);

  Records records_;
  base::TextMap<std::shared_ptr<AssetVo>> handles_;
  base::TextMap<int> spared_;  // by the number of requests that await each
  bool is_low_device_;
  float last_timed_sweep_ = 0;
};

}  // namespace tz
