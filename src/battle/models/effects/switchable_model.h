#pragma once

#include "battle/models/game_item_model.h"
#include "battle/models/shading/renderer_set.h"

namespace tz {

// A model whose renderers can be switched off while its instance goes on running.
class SwitchableModel : public GameItemModel {
 public:
  using GameItemModel::GameItemModel;

  void NormalShow() {
    if (game_item()) renderers_.SetEnabled(true);
  }
  // False without an instance.
  bool NormalHide() {
    if (!game_item()) return false;
    renderers_.SetEnabled(false);
    return true;
  }

  void Destroy() override {
    renderers_.Release();
    GameItemModel::Destroy();
  }

 protected:
  RendererSet renderers_;  // filled by the arrival steps
};

}  // namespace tz
