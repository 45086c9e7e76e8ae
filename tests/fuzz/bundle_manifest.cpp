// The dependency manifest, as a resource server sends it in resoutput.ab: every bundle's
// dependencies are each of those it reaches, once, and never itself.

#include <cstdlib>
#include <set>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/bundle_archive.h"
#include "support/fuzz_app.h"

namespace {

using engine::AssetBundleManifest;

// Computes the expected answer independently, by walking direct dependencies from the bundle with
// a stack instead of recursion.
std::set<std::string> Reachable(const AssetBundleManifest& manifest, const std::string& bundle) {
  std::set<std::string> reached;
  std::vector<std::string> unvisited{bundle};
  while (!unvisited.empty()) {
    const std::string next = std::move(unvisited.back());
    unvisited.pop_back();
    for (const std::string& dependency : manifest.GetDirectDependencies(next)) {
      // Only a name seen for the first time is stacked, so cycles end.
      if (reached.insert(dependency).second) unvisited.push_back(dependency);
    }
  }
  // In a cycle such as a, b, a the walk reaches its own start, which does not count as a
  // dependency.
  reached.erase(bundle);
  return reached;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The entry is named so that the lookup by kObjectName below can find it.
  const std::string file =
      std::string(AssetBundleManifest::kObjectName) + std::string(AssetBundleManifest::kEnding);
  const std::string archive =
      engine::WriteBundleArchive({{file, std::string(fuzz::Bytes(data, size))}});

  const fuzz::FuzzApp app;
  const auto bundle = engine::AssetBundle::LoadFromMemory(archive, "resoutput.ab");
  if (!bundle) return 0;
  const auto manifest = bundle->LoadAsset<AssetBundleManifest>(AssetBundleManifest::kObjectName);
  if (!manifest) return 0;
  for (const std::string& name : manifest->GetAllAssetBundles()) {
    const std::vector<std::string> all = manifest->GetAllDependencies(name);
    const std::set<std::string> each(all.begin(), all.end());
    // The set drops duplicates, so a list of b, b has two entries against one and fails on size;
    // the comparison with the walk catches missing, surplus and self-naming entries.
    if (each.size() != all.size() || each != Reachable(*manifest, name)) std::abort();
  }
  bundle->Unload(true);
  return 0;
}
