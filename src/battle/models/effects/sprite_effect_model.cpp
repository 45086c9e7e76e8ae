/*
 * Loads an effect and keeps it hidden until Render has placed it once, so it is not seen at a
 * stale pose.
 */
#include "battle/models/effects/sprite_effect_model.h"

#include "assets/scene/layer_manager.h"
#include "battle/models/effects/line_hand_over.h"

namespace tz {

std::shared_ptr<SpriteEffectModel> SpriteEffectModel::Create(AnchorPtr anchor,
                                                             const std::string& name,
                                                             base::Action on_loaded) {
  auto model = Make<SpriteEffectModel>(std::move(anchor));
  model->Load(name, ResType::EFFECT, std::move(on_loaded));
  return model;
}

void SpriteEffectModel::OnInstanceArrived() {
  set_renderers(RendererSet::Showing(*game_item()));
  // Calls the base version on purpose: the override would clear the pending first show, and the
  // effect would never appear by itself.
  SwitchableModel::HideModel();
  ParentUnder(LayerManager::Instance().ModelRoot());
  HandInstanceToAnchor(*this);
}

void SpriteEffectModel::HideModel() {
  first_show_pending_ = false;
  SwitchableModel::HideModel();
}

void SpriteEffectModel::Render(float cur_time, float tick) {
  SwitchableModel::Render(cur_time, tick);
  // Comes after the base Render, which may also have lost the instance.
  if (!first_show_pending_ || !game_item() || IsShow()) return;
  first_show_pending_ = false;
  ShowModel();
}

}  // namespace tz
