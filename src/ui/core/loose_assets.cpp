/*
 * Holds a handle to each asset that widgets make and, as new ones arrive, destroys those no one
 * else holds.
 */
#include "ui/core/loose_assets.h"

#include <vector>

#include "base/process_state.h"

namespace tz {
namespace {

// Swept whenever the list has doubled, which keeps the cost of each addition constant.
struct LooseAssets {
  std::vector<engine::Handle<engine::Object>> assets;
  size_t sweep_at = 0;
};

}  // namespace

void DestroyWhenUnused(engine::Object& asset) {
  LooseAssets& loose = base::ProcessState<LooseAssets>::Get();
  if (loose.assets.size() >= loose.sweep_at) {
    std::erase_if(loose.assets, [](const engine::Handle<engine::Object>& earlier) {
      // A count of 1 means that only this list still holds the asset.
      if (earlier && earlier->handle_count() == 1) engine::DestroyImmediate(earlier);
      return !earlier;
    });
    loose.sweep_at = 2 * loose.assets.size();
  }
  // Added after the sweep, which would otherwise destroy the new asset before its maker has taken
  // a handle.
  loose.assets.emplace_back(asset);
}

engine::Handle<engine::Material> NewLooseMaterial(std::string_view shader_name) {
  auto& material = engine::New<engine::Material>(engine::Shader::Get(shader_name).name);
  DestroyWhenUnused(material);
  return material;
}

}  // namespace tz
