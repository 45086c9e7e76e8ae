/*
 * Keeps interface templates' bundles referenced by name in held_, from the arrival of an instance
 * until DestroyUI or a newer handle for the same name gives the reference back.
 */
#include "assets/scene/ui_pool_manager.h"

#include "assets/loading/asset_loader.h"
#include "core/config/language_utils.h"
#include "core/utils/function_misc.h"

namespace tz {

void UIPoolManager::LoadUITemplate(const std::string& res_name, const InstanceCallback& callback) {
  AssetLoader::LoadUITemplate(
      res_name, [res_name, callback](const std::shared_ptr<AssetVo>& asset) {
        // A callback that fails must not leave the instance's reference without a holder.
        FunctionMisc::SecurityRunFunc(callback, asset->GetInstance().As<engine::GameObject>());
        Instance().SetUIDepends(res_name, asset);
      });
}

void UIPoolManager::SetUIDepends(const std::string& res_name, std::shared_ptr<AssetVo> asset_vo) {
  // The new handle is in place before the old one is released, so loading one name twice leaves a
  // single held reference.
  if (const auto before = std::exchange(held_[res_name], std::move(asset_vo)))
    before->Release(true);
}

void UIPoolManager::DestroyUI(const std::string& res_name) {
  // The entry leaves the map before the release, and an unknown name does nothing.
  const auto entry = held_.extract(res_name);
  if (entry && entry.mapped()) entry.mapped()->Release(true);
}

void UIPoolManager::DestoryCSprite() {
  for (const std::string& ab_name : LanguageUtils::Instance().LanguageSpriteList()) {
    AssetLoader::Release(ab_name, true);
  }
  LanguageUtils::Instance().SetLanguageSpriteList({});
}

}  // namespace tz
