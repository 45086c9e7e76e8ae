#pragma once

#include "battle/models/pooled_model.h"
#include "battle/view/anchors/model_bound_anchors.h"
#include "engine/scene/game_object.h"

namespace tz {

// Gives an effect's instance to its anchor, when that is one that draws a line between two models.
// False while the effect lacks an anchor or its instance.
inline bool HandInstanceToAnchor(const PooledModel& effect) {
  if (!effect.anchor() || !effect.game_item()) return false;
  if (const auto line = effect.anchor_as<SpriteConnectAnchor>()) line->SetObj(*effect.game_item());
  return true;
}

}  // namespace tz
