#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/stored_file.h"
#include "engine/object/object.h"
#include "engine/scene/routine.h"

namespace engine {

class AssetBundleRequest;

// An open bundle file. It keeps its objects from being unloaded as unused; letting go of it is
// Unload(false). The same file may be open more than once, each time with objects of its own.
class AssetBundle {
 public:
  struct Content;

  // A bundle that cannot be read gives null, and an error on the console that says why; a file that
  // failed gives null again at once, saying nothing, until it changes. `path` may have the form
  // "<data path>!assets/x"; `name` is what errors call the bytes. Only a regular file of at most
  // `max_bytes` is read.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path,
                                                   int64_t max_bytes = stored_file::kBundleBytes);
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::string_view bytes,
                                                     const std::string& name = "in memory");
  static std::shared_ptr<AssetBundleRequest> LoadFromFileAsync(
      const std::string& path, int64_t max_bytes = stored_file::kBundleBytes);

  explicit AssetBundle(std::shared_ptr<Content> content);

  // Bytes whose files may unpack to no more than `max_bytes` in all; more gives null at once.
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::string_view bytes,
                                                     const std::string& name, uint64_t max_bytes);

  // Holds a scene, for SceneManager::LoadAsync, and no objects.
  bool is_scene_bundle() const;

  // The objects are made at the first of these calls, and references to other bundles' assets lead
  // to those that are loaded by then. An asset that cannot be made is left out, with an error on
  // the console.
  std::vector<Handle<Object>> LoadAllAssets();
  Handle<Object> LoadAsset(std::string_view name);
  template <class T>
  Handle<T> LoadAsset(std::string_view name) {
    return LoadAsset(name).template As<T>();
  }

  // Closes the bundle, which is empty from then on.
  void Unload(bool destroy_loaded_objects);

 private:
  std::shared_ptr<Content> content_;
};

// A bundle being read on a worker. It finishes at the start of a frame: the next one in a fast run.
class AssetBundleRequest final : public AsyncOperation {
 public:
  bool is_done() const override { return done_; }
  const std::shared_ptr<AssetBundle>& asset_bundle() const { return bundle_; }  // null on failure

 private:
  friend class BundleReads;

  std::shared_ptr<AssetBundle> bundle_;
  bool done_ = false;
};

}  // namespace engine
