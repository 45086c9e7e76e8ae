/*
 * Hands out a bundle's main asset, its other objects and copies, and keeps the reference counts in
 * step. Apart from GetAsset, whatever takes something goes through AddCount, which raises the
 * bundle and its registered dependencies; Release lowers them again. Copies given back wait in
 * spare_instances_ for reuse. After Destroy the handle has no record, and the counting calls do
 * nothing.
 */
#include "assets/registry/asset_vo.h"

#include <algorithm>

#include "assets/loading/loader_config_manager.h"
#include "assets/registry/res_pool.h"
#include "engine/device/console.h"
#include "engine/scene/instantiate.h"

namespace tz {

using engine::GameObject;
using engine::Handle;
using engine::Object;

void AssetVo::SetVo(std::string new_res_name, std::string new_ab_name) {
  res_name = std::move(new_res_name);
  ab_name = std::move(new_ab_name);
  real_res_name = GetRealResName(res_name);
}

std::string AssetVo::GetRealResName(std::string_view name) {
  // "Actor.Prefabs.Pre_1" gives "Pre_1". Without a dot, npos + 1 wraps to 0 and the whole name
  // stays.
  return std::string(name.substr(name.rfind('.') + 1));
}

void AssetVo::SetRes(std::shared_ptr<AssetBundleVo> bundle_vo, bool /*is_add*/) {
  bundle_vo_ = std::move(bundle_vo);
  if (IsInPool()) main_asset_ = bundle_vo_->GetObject(real_res_name);
}

// A main asset can outlive a forced release of its record, but what it refers to went with the
// dependencies. Its copies would show no pictures, so it gives way to the one read anew.
void AssetVo::CheckReSetMianAsset(std::string name, std::shared_ptr<AssetBundleVo> bundle_vo) {
  const bool read_anew = !IsInPool() && bundle_vo && !bundle_vo->IsRelease();
  // The old asset stays while its own record is loaded, or when the new record holds no objects. A
  // handle without a main asset turns to whatever came.
  if (main_asset_ && !read_anew) return;
  SetVo(std::move(name), ab_name);
  SetRes(std::move(bundle_vo));
}

Handle<Object> AssetVo::GetAsset() const {
  if (main_asset_) return main_asset_;
  engine::Console::Error("_mainAsset is Null ,resName :" + ab_name);
  return nullptr;
}

Handle<Object> AssetVo::GetObject() {
  AddCount();
  return main_asset_.get();
}

Handle<Object> AssetVo::GetObject(std::string_view name, const engine::Type& wanted) {
  if (!bundle_vo_) return nullptr;
  const Handle<Object> object = bundle_vo_->GetObject(name, wanted);  // may throw
  // Counted last, so that a type mismatch thrown above leaves no reference behind.
  AddCount();
  return object;
}

Handle<Object> AssetVo::GetInstance() {
  if (!main_asset_) return nullptr;
  const Handle<Object> instance = engine::InstantiateObject(*main_asset_);  // may throw
  AddCount();
  return instance;
}

Handle<GameObject> AssetVo::GetInstanceByPool() {
  if (!main_asset_.As<GameObject>()) return nullptr;
  while (!spare_instances_.empty()) {
    const Handle<GameObject> spare = std::move(spare_instances_.back());
    spare_instances_.pop_back();
    // This spare was destroyed while it waited; the next older one is tried.
    if (!spare) continue;
    // Counted before the spare wakes, so that a script releasing it on waking gives back a
    // reference that was taken.
    AddCount();
    spare->SetActive(true);
    return spare;
  }
  return GetInstance().As<GameObject>();
}

void AssetVo::ReleaseSceneObject(GameObject& object) {
  object.SetActive(false);
  engine::Transform& transform = object.transform();
  transform.set_local_position({});
  transform.set_local_scale({1, 1, 1});
  transform.set_local_rotation({});
  // An object released twice is still kept once; two entries would hand it to two borrowers.
  if (std::ranges::count(spare_instances_, Handle(object)) == 0) spare_instances_.push_back(object);
}

void AssetVo::AddCount() {
  if (!bundle_vo_) return;
  bundle_vo_->AddRefCount();
  for (const std::string& name : LoaderConfigManager::GetAbDepends(bundle_vo_->ab_name())) {
    if (const auto dependency = ResPool::Instance().GetPoolRes(name)) dependency->AddRefCount();
  }
}

void AssetVo::Release(bool is_force) {
  if (bundle_vo_) bundle_vo_->ReleaseSelfAndDepends(is_force);
}

void AssetVo::Release(const Handle<GameObject>& object, const Handle<GameObject>& other) {
  if (object) ReleaseSceneObject(*object);
  if (other) ReleaseSceneObject(*other);
  // One reference goes back, whether two objects, one or none were passed.
  Release(false);
}

void AssetVo::ReleaseAssetBundle() {
  if (bundle_vo_) bundle_vo_->ReleaseAssetBundle(false);
}

void AssetVo::Destroy() {
  if (const auto record = std::exchange(bundle_vo_, nullptr)) record->Destroy();
  main_asset_ = nullptr;
  for (const Handle<GameObject>& spare : std::exchange(spare_instances_, {}))
    engine::Destroy(spare);
  // Looks the handle up by ab_name, which therefore has to stay set until here.
  ResPool::Instance().RemoveAssetVo(*this);
}

}  // namespace tz
