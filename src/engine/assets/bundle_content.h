#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_file.h"
#include "engine/assets/bundle_archive.h"

namespace engine {

// What an open bundle holds. Internal to the engine.
struct AssetBundle::Content {
  // Throws for a damaged bundle, or one that unpacks to over `max_bytes`. Any thread may construct
  // one.
  Content(std::string name, std::string_view archive, uint64_t max_bytes = kMaxBundleBytes);

  // Makes one of the files' objects; its references lead to the assets that are loaded now.
  LoadedAsset Make(const AssetFile& file) const;
  void MakeAll();

  std::string name;
  std::vector<AssetFile> unmade;
  std::vector<LoadedAsset> made;
  std::optional<AssetFile> scene;
};

// Makes the bundle's scene known to SceneManager::LoadAsync for as long as the bundle is open.
void OfferScene(const std::shared_ptr<AssetBundle::Content>& content);

}  // namespace engine
