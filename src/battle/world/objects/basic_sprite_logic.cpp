/*
 * Turns a missing owner into an error that names the slot, so callers can use the result without a
 * null test.
 */
#include "battle/world/objects/basic_sprite_logic.h"

#include "base/error.h"

namespace tz {

std::shared_ptr<TzSpriteObj> BasicSpriteLogic::RequireSprite() const {
  std::shared_ptr<TzSpriteObj> sprite = obj_sprite();
  if (!sprite) base::Throw("the logic for slot {} belongs to no sprite", logic_name());
  return sprite;
}

}  // namespace tz
