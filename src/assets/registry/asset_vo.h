#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/registry/asset_bundle_vo.h"
#include "base/callback.h"
#include "engine/scene/game_object.h"

namespace tz {

// The handle that callers get for a bundle: one for each bundle name. Every instance or object
// taken from it adds a reference to the bundle and to all it depends on; Release gives one back.
class AssetVo {
 public:
  AssetVo(std::string res_name, std::string ab_name) {
    SetVo(std::move(res_name), std::move(ab_name));
  }

  void SetVo(std::string new_res_name, std::string new_ab_name);
  static std::string GetRealResName(std::string_view name);  // what follows the last dot

  const std::shared_ptr<AssetBundleVo>& bundle_vo() const { return bundle_vo_; }
  void SetRes(std::shared_ptr<AssetBundleVo> bundle_vo, bool is_add = true);

  // Turns to `bundle_vo` and its asset `name`, unless the handle has a main asset of a bundle that
  // is still loaded.
  void CheckReSetMianAsset(std::string name, std::shared_ptr<AssetBundleVo> bundle_vo);

  bool IsNil() const { return !main_asset_; }
  bool IsInPool() const { return bundle_vo_ && !bundle_vo_->IsRelease(); }

  // The main asset, without a reference. Its absence is an error on the console.
  engine::Handle<engine::Object> GetAsset() const;

  // These take a reference even when they answer nothing.
  engine::Handle<engine::Object> GetObject();
  engine::Handle<engine::Object> GetObject(std::string_view name, const engine::Type& wanted);
  template <class T>
  engine::Handle<T> GetObject() {
    return GetObject().As<T>();
  }
  template <class T>
  engine::Handle<T> GetObject(std::string_view name) {
    return GetObject(name, T::StaticType()).template As<T>();
  }

  // A copy of the main asset, or the instance that was released last. Without a main asset they
  // answer nothing and take no reference.
  engine::Handle<engine::Object> GetInstance();
  engine::Handle<engine::GameObject> GetInstanceByPool();
  void ReleaseSceneObject(engine::GameObject& object);  // keeps it for GetInstanceByPool

  void AddCount();
  void Release(bool is_force = false);
  void Release(const engine::Handle<engine::GameObject>& object,
               const engine::Handle<engine::GameObject>& other);
  void ReleaseAssetBundle();  // closes the file and keeps the objects

  bool IsTimeOutRelease(float now) const { return bundle_vo_ && bundle_vo_->IsTimeOutRelease(now); }
  bool IsAutoRelease() const { return bundle_vo_ && bundle_vo_->IsAutoRelease(); }
  bool IsActorRelease() const { return bundle_vo_ && bundle_vo_->IsActorRelease(); }
  bool IsLowMemRelease() const { return bundle_vo_ && bundle_vo_->IsLowMemRelease(); }

  // Unloads the bundle whatever its count. The caller must hold the handle, which leaves the
  // registry.
  void Destroy();

  std::string res_name;       // the asset name of the last completed request
  std::string real_res_name;  // the main asset's name in the bundle
  std::string ab_name;
  int priority = 0;

 private:
  std::shared_ptr<AssetBundleVo> bundle_vo_;
  engine::Handle<engine::Object> main_asset_;
  std::vector<engine::Handle<engine::GameObject>> spare_instances_;
};

// The completion of a request. A bundle that could not be read gives a handle that IsNil.
using AssetCallback = base::Callback<void(const std::shared_ptr<AssetVo>& asset)>;

}  // namespace tz
