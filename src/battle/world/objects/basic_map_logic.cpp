/*
 * Attaches a map logic to its map's triggers and sprite events on start and detaches it on end, as
 * its two flags ask. An owner that is gone or is not a map is passed over without an error.
 */
#include "battle/world/objects/basic_map_logic.h"

#include <utility>

namespace tz {

using Handler = TzMapObj::OnSpriteMapEvent::Handler;

void BasicMapLogic::OnStart() {
  const auto map = std::dynamic_pointer_cast<TzMapObj>(obj_owner());
  if (!map) return;
  if (position_notify_) {
    map->RegisterTrigger(std::static_pointer_cast<BasicMapLogic>(shared_from_this()));
  }
  if (live_notify_) {
    on_add_ = HandlerFor<Handler>(&BasicMapLogic::OnAddSprite);
    on_remove_ = HandlerFor<Handler>(&BasicMapLogic::OnRemoveSprite);
    map->on_add_sprite().Add(on_add_);
    map->on_remove_sprite().Add(on_remove_);
  }
}

void BasicMapLogic::OnEnd() {
  const auto map = std::dynamic_pointer_cast<TzMapObj>(obj_owner());
  if (!map) return;
  if (position_notify_) map->RemoveTrigger(*this);
  if (live_notify_) {
    // The exchange hands over the stored handler and leaves the member empty for the next start.
    map->on_add_sprite().Remove(std::exchange(on_add_, nullptr));
    map->on_remove_sprite().Remove(std::exchange(on_remove_, nullptr));
  }
}

}  // namespace tz
