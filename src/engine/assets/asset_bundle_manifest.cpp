/*
 * Reads which bundles depend on which from JSON, and answers for one bundle its direct or its full
 * dependencies. The full list comes from a depth-first walk with its own stack, which works on
 * views of the stored names and copies them only into the result.
 */
#include "engine/assets/asset_bundle_manifest.h"

#include <unordered_set>

#include "engine/assets/asset_file.h"
#include "engine/object/type_builder.h"

namespace engine {
namespace {
const AssetKind kManifest(AssetBundleManifest::kEnding, &AssetBundleManifest::Read);
}

ENGINE_TYPE(AssetBundleManifest, "Engine.AssetBundleManifest") {}

Object& AssetBundleManifest::Read(const JsonValue& json) {
  auto& manifest = New<AssetBundleManifest>();
  // Noted before the lists are read: if one of them throws, AssetFile::Make finds the object here
  // and destroys it.
  json.reading().made.main = manifest;
  for (const auto& [bundle, dependencies] : json.Members()) {
    manifest.bundles_.emplace_back(bundle);
    manifest.dependencies_.emplace(bundle, dependencies.As<std::vector<std::string>>());
  }
  return manifest;
}

const std::vector<std::string>& AssetBundleManifest::GetDirectDependencies(
    std::string_view bundle) const {
  static const std::vector<std::string> kNone;
  const auto found = dependencies_.find(bundle);
  return found == dependencies_.end() ? kNone : found->second;
}

// Without recursion: a downloaded manifest may hold a chain of any length.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundle) const {
  if (GetDirectDependencies(bundle).empty()) return {};
  struct Visit {
    std::string_view bundle;
    size_t next = 0;
  };
  std::vector<std::string> all;
  std::vector<Visit> path{{bundle}};
  // Starting with the bundle itself keeps a cycle from listing it.
  std::unordered_set<std::string_view> seen{bundle};
  while (!path.empty()) {
    Visit& visit = path.back();
    const std::vector<std::string>& direct = GetDirectDependencies(visit.bundle);
    if (visit.next == direct.size()) {
      // Added once its own dependencies are done: if a needs b and c, and b needs c, the answer
      // for a is c, b.
      if (path.size() > 1) all.emplace_back(visit.bundle);
      path.pop_back();
    } else if (const std::string& next = direct[visit.next++]; seen.insert(next).second) {
      // May move the stack's elements, so `visit` must not be used after this.
      path.push_back({next});
    }
  }
  return all;
}

}  // namespace engine
