#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_kind.h"

namespace engine {

class GameObject;

// The objects made from one asset file.
struct LoadedAsset {
  // What stands for the asset, or for its part of that name, where a `wanted` is asked for.
  Object* Facet(const Type& wanted, std::string_view part = {}) const;
  void Destroy();

  Handle<Object> main;
  std::vector<Handle<Object>> parts;  // written in place, as an atlas's sprites are
};

// Finds the asset that a reference names by its file. Null leaves the reference empty.
using AssetFinder = base::Callback<const LoadedAsset*(std::string_view file)>;

// What is known while one file's objects are being made.
struct AssetReading {
  AssetFinder find;
  LoadedAsset made;
  const nlohmann::json* document = nullptr;
  GameObject* holder = nullptr;  // in a template: the object whose components are being read
};

// An asset file that has been decoded, which any thread may do. Errors name the file.
class AssetFile {
 public:
  static constexpr std::string_view kSceneEnding = ".scene.json";

  // `file` is the path below the content's bundles/ folder, or below resources/.
  AssetFile(std::string file, std::string bytes);

  // "Actor/Pre_1.template.json" gives "Actor/Pre_1". Throws for an ending of no kind.
  static std::string_view WithoutEnding(std::string_view file);

  const std::string& file() const { return file_; }
  std::string_view object_name() const;
  bool is_scene() const { return file_.ends_with(kSceneEnding); }

  // On the main thread. Only a JSON kind can be made more than once.
  LoadedAsset Make(AssetFinder find) const;

 private:
  std::string file_;
  AssetKind::Maker maker_;
};

}  // namespace engine
