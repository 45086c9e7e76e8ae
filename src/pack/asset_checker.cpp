/*
 * Decodes files to gather their references and bring faults to light, following each reference
 * depth first. Check loads a file for itself and destroys the objects afterwards, while Resolve
 * keeps those of a referred file in the map, so that later referrers share them until the
 * destructor.
 */
#include "pack/asset_checker.h"

#include "base/error.h"
#include "base/files.h"

namespace pack {
namespace {
constexpr int kMaxChain = 100;  // following references recurses
}

AssetChecker::AssetChecker(std::string folder, const std::vector<std::string>& files,
                           engine::AssetFinder elsewhere)
    : folder_(std::move(folder)), elsewhere_(std::move(elsewhere)) {
  // Enters every file with an empty state. Map nodes do not move, so the references that Resolve
  // hands out stay valid.
  for (const std::string& file : files) assets_[file];
}

AssetChecker::~AssetChecker() {
  for (auto& [file, asset] : assets_) asset.objects.Destroy();
}

const std::set<std::string>& AssetChecker::Check(const std::string& file, const Inspect& inspect) {
  Asset& asset = assets_.at(file);
  if (asset.checked && inspect) inspect(asset.objects);
  if (asset.checked) return asset.references;
  engine::LoadedAsset objects = Load(file, asset);
  try {
    if (inspect) inspect(objects);
  } catch (const std::exception&) {
    objects.Destroy();
    throw;
  }
  objects.Destroy();
  return asset.references;
}

engine::LoadedAsset AssetChecker::Load(const std::string& file, Asset& asset) {
  asset.loading = true;
  ++depth_;
  const engine::AssetFile decoded(file, base::ReadFile(folder_ + "/" + file));
  // The set keeps one copy of a name that is referred to twice, and emplace yields that copy
  // either way.
  engine::LoadedAsset objects = decoded.Make(
      [&](std::string_view other) { return &Resolve(*asset.references.emplace(other).first); });
  --depth_;
  asset.loading = false;
  asset.checked = true;
  return objects;
}

const engine::LoadedAsset& AssetChecker::Resolve(const std::string& file) {
  const auto found = assets_.find(file);
  if (found == assets_.end()) {
    if (elsewhere_) return *elsewhere_(file);
    base::Throw("there is no asset \"{}\" below bundles/", file);
  }
  if (file.ends_with(engine::AssetFile::kSceneEnding)) {
    base::Throw("\"{}\" is a scene, which nothing can refer to", file);
  }
  Asset& asset = found->second;
  // The flag is up while a file's own references are followed: if a refers to b and b to a, the
  // second request for a ends here.
  if (asset.loading) base::Throw("\"{}\" comes to refer to itself", file);
  // The checked file's own load counts as 1. With 100 loads under way another may start, with 101
  // it may not.
  if (depth_ > kMaxChain) base::Throw("the references go more than {} assets deep", kMaxChain);
  // A file that only Check has loaded has no objects left, so its first referrer loads it again.
  if (!asset.objects.main) asset.objects = Load(file, asset);
  return asset.objects;
}

}  // namespace pack
