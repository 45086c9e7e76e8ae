/*
 * Sorts the files of a bundle into its scene and its other assets, and later makes objects of the
 * latter. Construction only unpacks and sorts; MakeAll then makes the files in archive order and
 * enters them in LoadedAssets, where Make looks up what later files refer to.
 */
#include "engine/assets/bundle_content.h"

#include "base/error.h"
#include "engine/assets/bundle_archive.h"
#include "engine/assets/loaded_assets.h"
#include "engine/device/console.h"

namespace engine {

AssetBundle::Content::Content(std::string bundle_name, std::string_view archive, uint64_t max_bytes)
    : name(std::move(bundle_name)) {
  for (BundleEntry& entry : ReadBundleArchive(archive, max_bytes)) {
    AssetFile file(std::move(entry.file), std::move(entry.bytes));
    if (file.is_scene()) {
      scene = std::move(file);
    } else {
      unmade.push_back(std::move(file));
    }
  }
}

LoadedAsset AssetBundle::Content::Make(const AssetFile& file) const {
  return file.Make([&](std::string_view wanted) {
    const LoadedAsset* const found = LoadedAssets::Get().Find(wanted);
    if (!found) {
      Console::Warning(fmt::format("{} refers to {}, which is not loaded", file.file(), wanted));
    }
    return found;
  });
}

void AssetBundle::Content::MakeAll() {
  // The list is emptied first, so a second call does not make the same files again.
  for (const AssetFile& file : std::exchange(unmade, {})) {
    try {
      made.push_back(LoadedAssets::Get().Add(file.file(), Make(file)));
    } catch (const std::exception& error) {
      Console::Error(fmt::format("cannot load the bundle {}: {}", name, error.what()));
    }
  }
}

}  // namespace engine
