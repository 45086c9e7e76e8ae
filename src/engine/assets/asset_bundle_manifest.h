#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "engine/object/object.h"

namespace engine {

class JsonValue;

// Which bundles there are, and which others each one's assets refer to. Bundles go by their file
// names: "actor/prefabs/pre_100.ab".
class AssetBundleManifest final : public Object {
  ENGINE_OBJECT(AssetBundleManifest, Object)

 public:
  // Its file is an object with a list of direct dependencies for each bundle.
  static constexpr std::string_view kObjectName = "AssetBundleManifest";
  static constexpr std::string_view kEnding = ".manifest.json";
  static Object& Read(const JsonValue& json);

  const std::vector<std::string>& GetAllAssetBundles() const { return bundles_; }  // sorted

  // Empty for an unknown bundle.
  const std::vector<std::string>& GetDirectDependencies(std::string_view bundle) const;

  // Each once and after all it depends on, as far as cycles allow; never `bundle` itself.
  std::vector<std::string> GetAllDependencies(std::string_view bundle) const;

 private:
  std::vector<std::string> bundles_;
  base::TextMap<std::vector<std::string>> dependencies_;
};

}  // namespace engine
