#pragma once

#include "battle/models/pooled_model.h"

namespace tz {

// The base of the models shown over the interface: under a given object or the "UIModel" root, and
// on that root's layer.
class InterfaceModel : public PooledModel {
 public:
  InterfaceModel(AnchorPtr anchor, float scale, engine::Handle<engine::Transform> parent);

  // Replaces the one before. Set after the instance has arrived, it is never called; and a free
  // instance arrives while the model is being made.
  void SetLoadEndCallBack(base::Action on_loaded) { set_on_loaded(std::move(on_loaded)); }

 private:
  void OnInstanceArrived() override;

  float scale_;
  engine::Handle<engine::Transform> parent_;
};

// Any template over the interface, without sequences.
class NormalUIModel final : public InterfaceModel {
 public:
  using InterfaceModel::InterfaceModel;
  static std::shared_ptr<NormalUIModel> Create(AnchorPtr anchor, const std::string& name,
                                               ResType type, float scale,
                                               engine::Handle<engine::Transform> parent);
};

}  // namespace tz
