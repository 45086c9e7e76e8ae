#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/res_type.h"
#include "base/text.h"
#include "engine/object/object.h"

namespace engine {
class AssetBundle;
}

namespace tz {

// The record of one bundle that has been read: its objects, and how many references callers hold.
class AssetBundleVo {
 public:
  using Objects = std::vector<engine::Handle<engine::Object>>;

  explicit AssetBundleVo(std::string ab_name) : ab_name_(std::move(ab_name)) {}

  const std::string& ab_name() const { return ab_name_; }
  ResType res_type() const { return res_type_; }
  void set_res_type(ResType type) { res_type_ = type; }

  // None for a scene bundle, after a failed read, and after release.
  const Objects& objs() const { return objects_; }
  void set_objs(Objects objects);
  bool IsRelease() const { return objects_.empty(); }

  // The open file, until it is closed.
  const std::shared_ptr<engine::AssetBundle>& asset_bundle() const { return asset_bundle_; }
  void set_asset_bundle(std::shared_ptr<engine::AssetBundle> file) {
    asset_bundle_ = std::move(file);
  }

  // Empty when there is none of that name. One that is no `wanted` is an error.
  engine::Handle<engine::Object> GetObject(
      std::string_view name, const engine::Type& wanted = engine::Object::StaticType()) const;
  template <class T>
  engine::Handle<T> GetObject(std::string_view name) const {
    return GetObject(name, T::StaticType()).template As<T>();
  }

  int GetRefCount() const { return ref_count_; }
  void AddRefCount() { ++ref_count_; }
  void SubRefCount() { --ref_count_; }

  // In engine seconds: from when the timed sweep counts the bundle as idle.
  float release_time() const { return release_time_; }
  void SetReleaseTime();  // gives a bundle that was just asked for time to be used
  static float GetOutTime();

  // Whether each sweep may take the bundle.
  bool IsAutoRelease() const { return ref_count_ <= 0 && res_type_ != ResType::BATCH; }
  bool IsActorRelease() const { return IsAutoRelease(); }
  bool IsLowMemRelease() const { return IsAutoRelease() && res_type_ != ResType::ACTOR; }
  bool IsTimeOutRelease(float time) const;

  // Give references back; no count goes below 0. By force, a record left without any is destroyed.
  void ReleaseSelf(bool is_force);
  void ReleaseSelfAndDepends(bool is_force);
  void ReleaseImediate(bool all_references);

  void ReleaseObj();
  void ReleaseAssetBundle(bool is_force);  // closes the file; by force, its objects go with it
  void Clear();
  void Destroy();  // the caller must hold the record, which leaves the registry

  void SetUse(bool use) { is_use = use; }

  bool is_first_load = true;  // until the registry has been asked for it
  bool is_use = false;
  bool is_dont_immediately = false;  // an actor's first load leaves this dependency's file open

 private:
  std::string ab_name_;
  ResType res_type_ = ResType::DEFAULT;
  Objects objects_;
  base::TextMap<engine::Handle<engine::Object>> objects_by_name_;
  std::shared_ptr<engine::AssetBundle> asset_bundle_;
  int ref_count_ = 0;
  float release_time_ = 0;
};

}  // namespace tz
