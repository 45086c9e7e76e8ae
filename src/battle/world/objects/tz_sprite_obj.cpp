/*
 * Keeps a sprite's position, heading and height in step with its map and with the terrain cell
 * beneath it. An accepted move ends in UpdateSurface, which takes cell and surface height from the
 * terrain and raises the events. Listeners may move the sprite again from inside such an event, so
 * members are stored before it is raised.
 */
#include "battle/world/objects/tz_sprite_obj.h"

#include <utility>

#include "base/error.h"
#include "battle/world/objects/tz_map_obj.h"
#include "battle/world/terrain/tz_terrain.h"

namespace tz {

void TzSpriteObj::Create(const TzObjectVO& vo) {
  TzObj::Create(vo);
  if (const auto* sprite_vo = dynamic_cast<const SpriteObjectVO*>(&vo)) {
    radius_ = sprite_vo->radius;
    weight_ = sprite_vo->weight;
  }
  height_ = 0;
}

void TzSpriteObj::Destroy() {
  if (const auto map = map_obj()) map->RemoveSpiritObj(*this);
  LetGoOfCellOnceTold();
  TzObj::Destroy();
}

// Leaving a map alone does not cost a sprite its cell; that is dropped here only if it was
// destroyed while the map had still to tell of its leaving.
void TzSpriteObj::EndLeaving() {
  leaving_ = false;
  if (!valid()) LetGoOfCellOnceTold();
}

void TzSpriteObj::LetGoOfCellOnceTold() {
  if (!leaving_) cell_.Set(nullptr);
}

void TzSpriteObj::OnEnterMap(const std::shared_ptr<TzMapObj>& map, FixedVec2 position,
                             FixedVec2 header, FixedNum height) {
  // Must come first: the three setters below do nothing while the sprite has no map.
  map_ = map;
  set_position(position);
  set_header(header);
  set_height(height);
}

bool TzSpriteObj::SetPosition(FixedVec2 position, bool vetted) {
  if (!on_map()) return false;
  if (position == position_) return true;
  if (vetted && !position_.IsZero()) {
    const TzVector2 at = TzTerrain::IntPosition(position);
    const TzTerrain::Top top = TzTerrain::GetTop(at.x, at.y);
    if (top.cell == cell()) {
      // Nothing was asked that could have moved the point or changed the terrain under it.
      position_ = position;
      UpdateSurface(top, at);
      return true;
    }
    if (!map_obj()->AdjustSpritePosition(*this, position_, position)) return false;
  }
  position_ = position;
  UpdateSurface();
  return true;
}

FixedVec2 TzSpriteObj::local_position() const {
  if (!cell()) base::Throw("sprite {} stands over no cell, so it has no local position", uid());
  return position_ - cell()->position();
}

void TzSpriteObj::UpdateSurface() {
  const TzVector2 at = TzTerrain::IntPosition(position_);
  UpdateSurface(TzTerrain::GetTop(at.x, at.y), at);
}

void TzSpriteObj::UpdateSurface(const TzTerrain::Top& top, TzVector2 at) {
  // A listener that moves the sprite overwrites this, so the shape read after the event belongs to
  // the new column, not to `at`.
  column_ = at;
  CellShape shape = top.shape;
  if (top.cell != cell()) {
    MapCell* const left = cell();
    // Of a map that the grid no longer holds.
    const std::shared_ptr<MapCell> kept = cell_.Set(top.cell);
    {
      const TzTerrain::KeepCells keep;
      on_cell_changed_(top.cell, left, *this);
    }
    // Those who heard it may have changed the terrain or moved the sprite.
    if (cell()) shape = TzTerrain::ShapeOf(*cell(), column_);
  }
  if (!cell()) return;

  // Only a sprite that walks on the ground stands on a cell's building.
  const FixedNum surface = height() != 0 || block_move_
                               ? TzTerrain::GetRawCellHeight(shape, position_)
                               : TzTerrain::GetCellHeight(shape, position_);
  // Stored before the event, so listeners already read the new value. Going from 3 to 0 is stored
  // silently; going back to 3 then reports 3 and 0.
  const FixedNum before = std::exchange(surface_, surface);
  if (surface != before && surface != 0) on_surface_changed_(surface, before);
}

void TzSpriteObj::set_height(FixedNum height) {
  const auto map = map_obj();
  if (!map) return;
  // An altitude below the surface ends up on it: altitude 2 over surface 5 asks for -3 and gives
  // 0.
  height = FixedMath::Max(height, 0);
  map->AdjustSpriteHeight(*this, height_, height);
  height_ = height;
}

void TzSpriteObj::set_header(FixedVec2 header) {
  if (on_map() && !header.IsZero()) header_ = header;
}

}  // namespace tz
