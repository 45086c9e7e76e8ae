#include "ui/core/game_ui_util.h"

namespace tz {

void GameUIUtil::SetLayer(engine::GameObject& object, int layer) {
  object.set_layer(layer);
  for (const engine::Transform* child : object.transform().children()) {
    SetLayer(child->game_object(), layer);
  }
}

}  // namespace tz
