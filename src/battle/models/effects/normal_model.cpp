/*
 * Loads a template of a chosen kind and, once its instance arrives, collects its renderers for
 * switching, sets its scale to 1 and puts it under the common model root.
 */
#include "battle/models/effects/normal_model.h"

#include "assets/scene/layer_manager.h"
#include "battle/view/anchors/sprite_anchors.h"

namespace tz {

std::shared_ptr<NormalModel> NormalModel::Create(AnchorPtr anchor, const std::string& name,
                                                 ResType type, base::Action on_loaded) {
  auto model = Make<NormalModel>(std::move(anchor));
  model->Load(name, type, std::move(on_loaded));
  return model;
}

void NormalModel::OnInstanceArrived() {
  set_renderers(RendererSet::Showing(*game_item()));
  ModelScale(1);
  ParentUnder(LayerManager::Instance().ModelRoot());
}

// The cast gives null under another kind of anchor.
void NormalModel::BuildRotate(float degrees_per_second) {
  if (const auto spinner = anchor_as<SpriteNormalAnchor>())
    spinner->BuildRotate(degrees_per_second);
}

}  // namespace tz
