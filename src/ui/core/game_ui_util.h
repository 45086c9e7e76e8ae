#pragma once

#include "engine/scene/game_object.h"

namespace tz {

// Utilities of the interface, for the widgets and the scripts.
class GameUIUtil {
 public:
  // Of the object and all its descendants.
  static void SetLayer(engine::GameObject& object, int layer);
};

}  // namespace tz
