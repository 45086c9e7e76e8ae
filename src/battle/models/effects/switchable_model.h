#pragma once

#include "battle/models/game_item_model.h"

namespace tz {

// A model whose renderers can be switched off while its instance goes on running.
class SwitchableModel : public GameItemModel {
 public:
  using GameItemModel::GameItemModel;

  void NormalShow() { renderers().SetEnabled(true); }
  // False without an instance.
  bool NormalHide() {
    if (!game_item()) return false;
    renderers().SetEnabled(false);
    return true;
  }
};

}  // namespace tz
