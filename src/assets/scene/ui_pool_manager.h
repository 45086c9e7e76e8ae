#pragma once

#include <memory>
#include <string>

#include "assets/registry/asset_vo.h"
#include "base/text.h"
#include "core/single.h"

namespace tz {

// Loads interface templates for the scripts, and holds one reference for each name in use.
class UIPoolManager : public Single<UIPoolManager> {
 public:
  using InstanceCallback = base::Callback<void(const engine::Handle<engine::GameObject>& instance)>;

  // The instance is the caller's to destroy; there is none when the template cannot be loaded.
  void LoadUITemplate(const std::string& res_name, const InstanceCallback& callback);

  // Takes over a reference of the handle's, and gives back by force the one held before.
  void SetUIDepends(const std::string& res_name, std::shared_ptr<AssetVo> asset_vo);

  // Gives the name's reference back by force, so that a bundle nothing else uses goes at once.
  void DestroyUI(const std::string& res_name);

  // Drops all references on the language sprites' bundles, for the next sweep to take them.
  void DestoryCSprite();

 private:
  base::TextMap<std::shared_ptr<AssetVo>> held_;
};

}  // namespace tz
