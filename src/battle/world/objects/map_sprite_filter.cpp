#include "battle/world/objects/map_sprite_filter.h"

namespace tz {

BaseMapSpriteFilter::BaseMapSpriteFilter(const std::shared_ptr<TzMapObj>& map) : map_(map) {
  map->on_add_sprite().Add(HandlerFor(&BaseMapSpriteFilter::OnAddSprite));
  map->on_remove_sprite().Add(HandlerFor(&BaseMapSpriteFilter::OnRemoveSprite));
}

void BaseMapSpriteFilter::Destroy() {
  listening_.reset();
  if (const auto map = map_.lock()) {
    map->on_add_sprite().Remove(HandlerFor(&BaseMapSpriteFilter::OnAddSprite));
    map->on_remove_sprite().Remove(HandlerFor(&BaseMapSpriteFilter::OnRemoveSprite));
  }
}

TzMapObj::OnSpriteMapEvent::Handler BaseMapSpriteFilter::HandlerFor(
    void (BaseMapSpriteFilter::*member)(TzSpriteObj&)) {
  const auto call = [weak = std::weak_ptr(listening_), member](TzSpriteObj& sprite) {
    if (const auto filter = weak.lock()) ((*filter)->*member)(sprite);
  };
  return {call, this};
}

}  // namespace tz
