/*
 * Sets up a pooled instance for display over the interface: when it arrives it gets the layer of
 * the interface root, then its parent, then its local pose.
 */
#include "battle/models/interface/interface_model.h"

#include "assets/scene/layer_manager.h"
#include "ui/core/game_ui_util.h"

namespace tz {

InterfaceModel::InterfaceModel(AnchorPtr anchor, float scale,
                               engine::Handle<engine::Transform> parent)
    : PooledModel(std::move(anchor)), scale_(scale), parent_(std::move(parent)) {}

void InterfaceModel::OnInstanceArrived() {
  engine::GameObject& root = LayerManager::Instance().UIModelRoot();
  GameUIUtil::SetLayer(*game_item(), root.layer());
  // The layer comes from the root even under a given parent. Position and scale follow the
  // parenting because they are relative to the parent.
  ParentUnder(parent_ ? parent_->game_object() : root);
  ModelLocalPosition(0, 0, 0);
  ModelScale(scale_);
}

std::shared_ptr<NormalUIModel> NormalUIModel::Create(AnchorPtr anchor, const std::string& name,
                                                     ResType type, float scale,
                                                     engine::Handle<engine::Transform> parent) {
  // Scale and parent go in before Load, as the instance may arrive during that call.
  auto model = Make<NormalUIModel>(std::move(anchor), scale, std::move(parent));
  model->Load(name, type);
  return model;
}

}  // namespace tz
