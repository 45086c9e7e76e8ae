#pragma once

#include <memory>
#include <optional>
#include <string>

#include "assets/registry/asset_bundle_vo.h"
#include "base/callback.h"
#include "engine/scene/routine.h"

namespace tz {

// A back end that turns a bundle's name into its record.
class ILoader {
 public:
  using Completion = base::Callback<void(const std::shared_ptr<AssetBundleVo>& record)>;
  using BundleCallback = base::Callback<void(const std::shared_ptr<engine::AssetBundle>& bundle)>;

  virtual ~ILoader() = default;

  // Always completes: with a record without objects when the read failed.
  virtual void LoadResource(const std::string& ab_name, const Completion& completion,
                            ResType res_type, bool is_sync_load) = 0;
  virtual std::string GetRealAbName(const std::string& ab_name) const = 0;

  // The bytes of the bundle's first text asset.
  virtual std::optional<std::string> SyncLoadTextAsset(const std::string& ab_name) = 0;

  // Fetches a bundle from an address. A failed request is logged, and does not call back.
  static engine::Routine Download(std::string path, BundleCallback callback);
};

}  // namespace tz
