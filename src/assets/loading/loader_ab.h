#pragma once

#include "assets/loading/loader.h"

namespace tz {

// Reads bundle files: from the resource root when they are there, else from the package.
class LoaderAb final : public ILoader {
 public:
  void LoadResource(const std::string& ab_name, const Completion& completion, ResType res_type,
                    bool is_sync_load) override;
  std::string GetRealAbName(const std::string& ab_name) const override;
  std::optional<std::string> SyncLoadTextAsset(const std::string& ab_name) override;

  // Empty for a name that would lead out of both.
  static std::string GetResUrl(const std::string& res_name);

  // The first closes the file after the completion; the second leaves it open in the record.
  static void SyncLoad(const std::string& ab_name, const Completion& completion, ResType res_type);
  static engine::Routine AsyncLoad(std::string ab_name, Completion completion, ResType res_type);
};

}  // namespace tz
