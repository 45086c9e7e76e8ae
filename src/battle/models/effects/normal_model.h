#pragma once

#include "battle/models/effects/switchable_model.h"

namespace tz {

// Any template, of a kind that the scripts choose.
class NormalModel final : public SwitchableModel {
 public:
  using SwitchableModel::SwitchableModel;
  static std::shared_ptr<NormalModel> Create(AnchorPtr anchor, const std::string& name,
                                             ResType type = ResType::EFFECT,
                                             base::Action on_loaded = nullptr);

  // False once no item is active any more.
  bool IsActiving(const std::optional<std::string>& active) const override {
    return sequence().IsPlaying(active);
  }

  // Spins the model under a SpriteNormalAnchor; otherwise nothing happens.
  void BuildRotate(float degrees_per_second);

 private:
  void OnInstanceArrived() override;
};

}  // namespace tz
