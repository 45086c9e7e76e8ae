#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "assets/registry/asset_vo.h"

namespace tz {

// One request for a bundle. The records are pooled.
class LoaderVo {
 public:
  static constexpr int LOAD_VO_POOL_SIZE = 120;

  // The caller sets the three public fields.
  static std::unique_ptr<LoaderVo> NewVo(std::string_view res_name, std::string_view ab_name,
                                         AssetCallback callback);
  static void Release(std::unique_ptr<LoaderVo> vo);
  static void Clear(LoaderVo& vo);

  // The file of a logical bundle name: "Actor.Prefabs.Pre_1" gives "actor/prefabs/pre_1.ab". A name
  // that ends in ".ab" keeps its dots.
  static std::string GetRealABName(std::string_view name, std::string_view ext_name);

  const std::string& res_name() const { return res_name_; }
  const std::string& ab_name() const { return ab_name_; }
  const AssetCallback& callback() const { return callback_; }  // none for a dependency
  void SetCallBack(AssetCallback callback) { callback_ = std::move(callback); }

  ResType resource_type = ResType::DEFAULT;
  int priority = Priority::DEFAULT;
  bool is_sync_load = false;

 private:
  std::string res_name_;
  std::string ab_name_;
  AssetCallback callback_;
};

// A bundle as a resource server lists it.
struct RemoteResVo {
  std::string ab_name;
  int version = 0;
  std::string md5;
  int seq = 0;
  bool is_remote = false;
  bool is_finish = false;
};

}  // namespace tz
