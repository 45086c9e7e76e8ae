#pragma once

#include "battle/models/game_item_model.h"

namespace tz {

// An effect that stands in the scene. Hidden, it comes back at the next frame.
class SceneEffectModel final : public GameItemModel {
 public:
  using GameItemModel::GameItemModel;
  static std::shared_ptr<SceneEffectModel> Create(AnchorPtr anchor, const std::string& name);

  // Glides by that offset under an EffectTransformAnchor; otherwise nothing happens.
  void Translate(float x, float y, float z, float speed);

  void Render(float cur_time, float tick) override;

 private:
  void OnInstanceArrived() override;
};

}  // namespace tz
