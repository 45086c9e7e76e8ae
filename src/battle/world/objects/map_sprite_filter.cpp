/*
 * Ties a filter to its map's add and remove events, through handlers that go quiet once the filter
 * is destroyed. The map is held weakly, so a filter does not keep it alive.
 */
#include "battle/world/objects/map_sprite_filter.h"

namespace tz {

BaseMapSpriteFilter::BaseMapSpriteFilter(const std::shared_ptr<TzMapObj>& map)
    : map_(map),
      on_add_(HandlerFor(&BaseMapSpriteFilter::OnAddSprite)),
      on_remove_(HandlerFor(&BaseMapSpriteFilter::OnRemoveSprite)) {
  map->on_add_sprite().Add(on_add_);
  map->on_remove_sprite().Add(on_remove_);
}

void BaseMapSpriteFilter::Destroy() {
  listening_.reset();
  if (const auto map = map_.lock()) {
    map->on_add_sprite().Remove(on_add_);
    map->on_remove_sprite().Remove(on_remove_);
  }
}

TzMapObj::OnSpriteMapEvent::Handler BaseMapSpriteFilter::HandlerFor(
    void (BaseMapSpriteFilter::*member)(TzSpriteObj&)) {
  const auto call = [weak = std::weak_ptr(listening_), member](TzSpriteObj& sprite) {
    // The lock keeps only the small pointer cell alive, not the filter. The call through `member`
    // is virtual, so it reaches a derived filter's override.
    if (const auto filter = weak.lock()) ((*filter)->*member)(sprite);
  };
  return call;
}

}  // namespace tz
