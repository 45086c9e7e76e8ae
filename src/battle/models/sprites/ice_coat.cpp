/*
 * Swaps the materials of skinned renderers for one owned copy, and back. PutOn notes a renderer
 * together with its own material, TakeOff returns these, and Discard destroys the copy, so TakeOff
 * must run first if the renderers are to be used again.
 */
#include "battle/models/sprites/ice_coat.h"

#include <utility>

#include "assets/registry/asset_vo.h"
#include "battle/models/shading/renderer_set.h"
#include "engine/render/mesh_renderer.h"

namespace tz {

void IceCoat::TakeMaterial(const std::shared_ptr<AssetVo>& asset) {
  if (!asset || asset->IsNil() || !asset->GetAsset().As<engine::Material>()) return;
  Discard();
  asset_ = asset;
  material_ = asset->GetInstance().As<engine::Material>();
}

void IceCoat::PutOn(const RendererSet& renderers) {
  // Without this, a second PutOn would note the ice as the renderer's own material.
  TakeOff();
  renderers.ForEach([&](engine::Renderer& renderer) {
    if (!renderer.GetComponent<engine::SkinnedMeshRenderer>()) return;
    covered_.push_back({renderer, renderer.shared_material()});
    renderer.ClearPropertyBlock();
    renderer.set_material(material_);
  });
}

void IceCoat::TakeOff() {
  for (const Covered& covered : std::exchange(covered_, {})) {
    if (covered.renderer) covered.renderer->set_material(covered.own_material);
  }
}

void IceCoat::Discard() {
  covered_.clear();
  engine::Destroy(std::exchange(material_, nullptr));
  if (const auto asset = std::exchange(asset_, nullptr)) asset->Release();
}

}  // namespace tz
