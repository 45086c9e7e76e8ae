/*
 * Keeps an effect's instance hidden from its arrival until the first Render, which switches it on
 * before the base places it and steps its sequence. As every Render does so, HideModel holds only
 * until the next one.
 */
#include "battle/models/effects/scene_effect_model.h"

#include "assets/scene/layer_manager.h"
#include "battle/view/anchors/point_anchors.h"

namespace tz {

std::shared_ptr<SceneEffectModel> SceneEffectModel::Create(AnchorPtr anchor,
                                                           const std::string& name) {
  auto model = Make<SceneEffectModel>(std::move(anchor));
  model->Load(name, ResType::EFFECT);
  return model;
}

void SceneEffectModel::OnInstanceArrived() {
  HideModel();
  ParentUnder(LayerManager::Instance().ModelRoot());
}

void SceneEffectModel::Translate(float x, float y, float z, float speed) {
  if (const auto glider = anchor_as<EffectTransformAnchor>()) glider->Translate({x, y, z}, speed);
}

void SceneEffectModel::Render(float cur_time, float tick) {
  ShowModel();
  GameItemModel::Render(cur_time, tick);
}

}  // namespace tz
