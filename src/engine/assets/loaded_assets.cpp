/*
 * Keeps track of the assets made from each file and destroys those no longer used. Add and Find
 * work on the copies of a file, Facet records objects that assets hand out, and UnloadUnused
 * carries out the pending requests with an AssetGraph from which this registry's own handles are
 * discounted.
 */
#include "engine/assets/loaded_assets.h"

#include "base/process_state.h"
#include "engine/assets/asset_graph.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

bool IsGone(const LoadedAsset& asset) { return !asset.main; }

}  // namespace

LoadedAssets& LoadedAssets::Get() { return base::ProcessState<LoadedAssets>::Get(); }

const LoadedAsset& LoadedAssets::Add(const std::string& file, LoadedAsset asset) {
  std::vector<LoadedAsset>& copies = by_file_[file];
  std::erase_if(copies, IsGone);
  // The reference lasts until the copies of this file change again, as a later Add may move them.
  return copies.emplace_back(std::move(asset));
}

const LoadedAsset* LoadedAssets::Find(std::string_view file) const {
  const auto found = by_file_.find(file);
  if (found == by_file_.end()) return nullptr;
  // From the back, so that the newest copy that still exists wins.
  for (auto copy = found->second.rbegin(); copy != found->second.rend(); ++copy) {
    if (!IsGone(*copy)) return &*copy;
  }
  return nullptr;
}

Object* LoadedAssets::Facet(Object& asset, const Type& wanted) {
  Object* const facet = asset.Facet(wanted);
  // A component needs no entry, since the graph counts it with its template.
  if (facet && facet != &asset && !dynamic_cast<Component*>(facet)) {
    facet_owners_.emplace(facet, asset);
  }
  return facet;
}

void LoadedAssets::UnloadUnused() {
  if (!unload_all_ && unload_ids_.empty()) return;
  // Requests are taken before anything is destroyed, so one that is made meanwhile waits for the
  // next call. An asset asked for by id but still in use stays, and its request is spent.
  const bool all = std::exchange(unload_all_, false);
  const std::unordered_set<int64_t> ids = std::exchange(unload_ids_, {});

  AssetGraph graph;
  for (const auto& [file, copies] : by_file_) {
    for (const LoadedAsset& asset : copies) {
      graph.Discount(asset.main.get());
      for (const Handle<Object>& part : asset.parts) graph.Discount(part.get());
    }
  }
  for (const auto& [facet, owner] : facet_owners_) {
    graph.Discount(facet.get());
    graph.Discount(owner.get());
    // The edge keeps a facet in use for as long as its owner is.
    graph.Holds(owner.get(), facet.get());
  }

  for (const Handle<Object>& asset : graph.Unused()) {
    // A handle can have become null if destroying an earlier asset took this one along.
    if (asset && (all || ids.contains(asset->id()))) DestroyImmediate(asset);
  }
  ForgetDestroyed();
}

void LoadedAssets::ForgetDestroyed() {
  // Copies go first, because the next line drops the files that have none left.
  for (auto& [file, copies] : by_file_) std::erase_if(copies, IsGone);
  std::erase_if(by_file_, [](const auto& entry) { return entry.second.empty(); });
  std::erase_if(facet_owners_, [](const auto& entry) { return !entry.first || !entry.second; });
}

}  // namespace engine
