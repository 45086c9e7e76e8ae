#pragma once

#include "assets/loading/loader.h"

namespace tz {

// The back end of editor mode. It has no source of assets: every record it gives is empty.
class LoaderEditor final : public ILoader {
 public:
  void LoadResource(const std::string& res_name, const Completion& completion, ResType res_type,
                    bool is_sync_load) override;
  std::string GetRealAbName(const std::string& ab_name) const override { return ab_name; }
  std::optional<std::string> SyncLoadTextAsset(const std::string&) override { return std::nullopt; }

  static void LoadRes(const std::string& res_name, const Completion& completion);
  static engine::Routine AsyncLoad(std::string res_name, Completion completion, ResType res_type);

  static std::string GetEditerResUrl(const std::string& /*res_name*/) { return {}; }
  static std::string GetEditorResDir(const std::string& res_name);
};

}  // namespace tz
