#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "battle/world/terrain/tz_vector.h"

namespace tz {

class MapCell;

// One square of a coarse grid over the terrain, with the uids of the sprites in or near it. Zones
// count cells from the terrain's start cell; their reaches overlap.
class MapZone {
 public:
  // Replaces all zones. `size` is a zone's edge and `extend` its reach beyond that, in cells.
  static void CreateZones(int32_t size, int32_t extend, int32_t x_count, int32_t y_count);

  // Null outside the zones and for no cell.
  static MapZone* GetZone(int32_t x, int32_t y);
  static MapZone* GetZone(const MapCell* cell);

  // A sprite that moves over no cell stays in the zones it was in.
  static void SpriteCellChange(const MapCell* new_cell, int32_t sprite_id);
  // For a new cell at that x and y.
  static void SpriteCellChange(TzVector2 new_cell, int32_t sprite_id);
  static void Remove(int32_t sprite_id);

  // These hold until the sprite next changes its cell. A uid is never listed twice.
  void AddSpriteId(int32_t sprite_id);
  void RemoveSpriteId(int32_t sprite_id);

  // The uids in the zone in the order they joined, as the zone holds them at each read. Good until
  // the zones are made again; a walk that changes the zone takes a copy.
  class SpriteIds {
   public:
    using value_type = int32_t;
    using const_iterator = std::vector<int32_t>::const_iterator;
    using iterator = const_iterator;

    explicit SpriteIds(const MapZone& zone) : zone_(&zone) {}

    const_iterator begin() const {
      return zone_->sprite_ids_.begin() + static_cast<std::ptrdiff_t>(zone_->gone_);
    }
    const_iterator end() const { return zone_->sprite_ids_.end(); }
    size_t size() const { return zone_->sprite_ids_.size() - zone_->gone_; }
    bool empty() const { return size() == 0; }

   private:
    const MapZone* zone_;
  };

  SpriteIds sprite_ids() const { return SpriteIds(*this); }

 private:
  struct Area;
  struct Layout;

  static void Move(int32_t sprite_id, const Area& from, const Area& to);
  static void Reassign(int32_t sprite_id, const Area& to);

  void Append(int32_t sprite_id);
  void Erase(int32_t sprite_id);
  void CloseUp();

  // The first `gone_` entries are of sprites that left: a leaver near the front closes the gap
  // toward the front, so that sprites leaving in the order they came cost no shifting of the rest.
  std::vector<int32_t> sprite_ids_;
  size_t gone_ = 0;
};

}  // namespace tz
