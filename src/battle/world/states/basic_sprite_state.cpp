/*
 * Finds the sprite that a state acts on, and reports a missing owner or logic as an error.
 */
#include "battle/world/states/basic_sprite_state.h"

#include "base/error.h"

namespace tz {

TzSpriteObj& BasicSpriteState::sprite() const {
  // The temporary pointer ends here, so something else must keep the sprite alive.
  TzSpriteObj* const owner = obj_sprite().get();
  if (!owner) base::Throw("state {} belongs to no sprite", id());
  return *owner;
}

void BasicSpriteState::ThrowMissingLogic(int slot) const {
  base::Throw("sprite {} needs a logic in slot {}", sprite().uid(), slot);
}

}  // namespace tz
