/*
 * Shows an actor in the interface and plays named sequences on it. StartActive looks the name up
 * and starts the sequence, Render steps it while the instance is there, and Destroy clears it
 * before the base class destroys the model.
 */
#include "battle/models/interface/sprite_ui_model.h"

#include "battle/models/sequences/active_manager.h"

namespace tz {

std::shared_ptr<SpriteUIModel> SpriteUIModel::Create(AnchorPtr anchor, const std::string& name,
                                                     float scale,
                                                     engine::Handle<engine::Transform> parent) {
  auto model = Make<SpriteUIModel>(std::move(anchor), scale, std::move(parent));
  model->Load(name, ResType::ACTOR);
  return model;
}

void SpriteUIModel::NormalShow() {
  // Before the instance arrives the call does nothing and is not remembered.
  if (!game_item()) return;
  if (!has_renderers()) set_renderers(RendererSet::Showing(*game_item()));  // at their first use
  renderers().SetFloat(kMainAlpha, 1);
}

void SpriteUIModel::StartActive(const std::string& active, float /*header_x*/, float /*header_y*/,
                                float /*speed*/) {
  const ActiveInfoConfigVo* const config = ActiveManager::Instance().GetActiveVo(active);
  // A name without a config returns here, so a sequence already playing goes on.
  if (!config) return;
  sequence_.Start(active, *config);
  if (game_item()) sequence_.StartAllNow(*game_item());
}

void SpriteUIModel::Render(float cur_time, float tick) {
  InterfaceModel::Render(cur_time, tick);
  if (game_item()) sequence_.Step(*game_item(), cur_time, tick);
}

void SpriteUIModel::Destroy() {
  sequence_.Clear();
  InterfaceModel::Destroy();
}

}  // namespace tz
