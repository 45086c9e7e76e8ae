#include "battle/world/objects/basic_map_logic.h"

namespace tz {

using Handler = TzMapObj::OnSpriteMapEvent::Handler;

void BasicMapLogic::OnStart() {
  const auto map = std::dynamic_pointer_cast<TzMapObj>(obj_owner());
  if (!map) return;
  if (position_notify_) {
    map->RegisterTrigger(std::static_pointer_cast<BasicMapLogic>(shared_from_this()));
  }
  if (live_notify_) {
    map->on_add_sprite().Add(HandlerFor<Handler>(&BasicMapLogic::OnAddSprite));
    map->on_remove_sprite().Add(HandlerFor<Handler>(&BasicMapLogic::OnRemoveSprite));
  }
}

void BasicMapLogic::OnEnd() {
  const auto map = std::dynamic_pointer_cast<TzMapObj>(obj_owner());
  if (!map) return;
  if (position_notify_) map->RemoveTrigger(*this);
  if (live_notify_) {
    map->on_add_sprite().Remove(HandlerFor<Handler>(&BasicMapLogic::OnAddSprite));
    map->on_remove_sprite().Remove(HandlerFor<Handler>(&BasicMapLogic::OnRemoveSprite));
  }
}

}  // namespace tz
