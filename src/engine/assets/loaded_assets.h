#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/text.h"
#include "engine/assets/asset_file.h"
#include "engine/frame_hook.h"

namespace engine {

// The live assets by the file they were made from, so that a reference finds its target even when
// that one's bundle has been closed. Keeps nothing from being unloaded. Internal to the engine.
class LoadedAssets {
 public:
  static LoadedAssets& Get();

  // Both answers are good until the next change.
  const LoadedAsset& Add(const std::string& file, LoadedAsset asset);
  const LoadedAsset* Find(std::string_view file) const;  // the newest that lives

  // Object::Facet. An asset that answers with another asset, as a texture does with its sprite,
  // is taken to keep that one in a handle; the two can then be unloaded together.
  Object* Facet(Object& asset, const Type& wanted);

  void UnloadAllUnused() { unload_all_ = true; }
  void UnloadIfUnused(const Object& asset) { unload_ids_.insert(asset.id()); }

 private:
  void UnloadUnused();
  void ForgetDestroyed();

  base::TextMap<std::vector<LoadedAsset>> by_file_;
  std::unordered_map<Handle<Object>, Handle<Object>> facet_owners_;
  bool unload_all_ = false;
  std::unordered_set<int64_t> unload_ids_;
  FrameHook hook_{FramePhase::kOperations, [this] { UnloadUnused(); }};
};

}  // namespace engine
