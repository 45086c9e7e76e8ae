/*
 * Loads an ornament, scales it and lights it in one colour. OnInstanceArrived picks the renderers
 * without a particle system, and lighting and fading then work on that set.
 */
#include "battle/models/terrain/cell_attach_model.h"

#include "assets/scene/layer_manager.h"
#include "battle/view/view_space.h"
#include "engine/render/particles/particle_system.h"

namespace tz {

std::shared_ptr<CellAttachModel> CellAttachModel::Create(AnchorPtr anchor, const std::string& name,
                                                         float scale_x, float scale_y,
                                                         float scale_z, int /*res_type*/) {
  auto model = Make<CellAttachModel>(std::move(anchor), engine::Vector3(scale_x, scale_y, scale_z));
  model->Load(name, ResType::ADH);
  return model;
}

void CellAttachModel::OnInstanceArrived() {
  RendererSet::List solid;
  RendererSet::All(*game_item()).ForEach([&](engine::Renderer& renderer) {
    if (!renderer.GetComponent<engine::ParticleSystem>()) solid.push_back(renderer);
  });
  set_renderers(RendererSet(std::move(solid))).ClearOverrides();
  ForgetLighting();
  game_item()->transform().set_local_scale(scale_);
  ParentUnder(LayerManager::Instance().CellsRoot());
  ApplyPose();
}

void CellAttachModel::OnLighting() {
  const engine::Vector3 light = centerlight();
  // A zero vector has no direction to normalize, so the last colour stays.
  if (IsZero(light)) return;
  // Splits the light into hue and strength: (0, 3, 4) gives the hue (0, 0.6, 0.8) and a lightness
  // of 5.
  const engine::Vector3 hue = engine::Normalized(light);
  renderers().SetColor("_base_color", {hue.x, hue.y, hue.z});
  renderers().SetFloat("_Lightness", engine::Magnitude(light));
}

void CellAttachModel::Destroy() {
  StopActive();
  GameItemModel::Destroy();
}

}  // namespace tz
