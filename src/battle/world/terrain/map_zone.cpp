/*
 * Keeps, for each zone of a grid laid over the terrain, the list of sprites near it. A sprite's
 * cell is turned into a rectangle of zones, which is compared with its last one, and only the
 * zones that differ are edited. Zones edited by hand make that last rectangle unreliable, so such
 * a sprite is next placed by a pass over the whole grid. All of this shares one Layout, which
 * CreateZones must fill first.
 */
#include "battle/world/terrain/map_zone.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "base/numbers.h"
#include "base/process_state.h"
#include "battle/world/terrain/tz_terrain.h"

namespace tz {
namespace {

// Zone numbers along one axis: from `first` up to but not including `end`.
struct Span {
  // Empty by default, so a sprite without an earlier area leaves no zones and joins all those it
  // reaches.
  int32_t first = 0;
  int32_t end = 0;

  bool Contains(int32_t zone) const { return zone >= first && zone < end; }
  bool operator==(const Span&) const = default;
};

}  // namespace

// The zones that one sprite is in.
struct MapZone::Area {
  Span x;
  Span y;

  bool operator==(const Area&) const = default;

  // Visits the zones of this area that the other lacks. Called both ways round, it gives the zones
  // left and the zones joined.
  template <class Visit>
  void ForEachOutside(const Area& other, Visit visit) const {
    for (int32_t row = y.first; row < y.end; ++row) {
      for (int32_t column = x.first; column < x.end; ++column) {
        if (!other.x.Contains(column) || !other.y.Contains(row)) visit(column, row);
      }
    }
  }
};

struct MapZone::Layout {
  static Layout& Get() { return base::ProcessState<Layout>::Get(); }

  // The zones whose centre lies within reach of the cell `offset` cells from the start.
  Span InReach(int64_t offset, int32_t count) const {
    const int64_t reach = int64_t{extend} + size / 2;
    // Counts the zones whose centre is below the limit, kept within 0 and `count`. With size 10,
    // extend 5 and offset 23 the reach is 10 and the limits are 13 and 34. One centre (5) lies
    // below the first and three (5, 15, 25) below the second, so the span holds zones 1 and 2.
    const auto centres_below = [&](int64_t limit) {
      const int64_t past_first = std::max<int64_t>(limit - size / 2, 0);
      return static_cast<int32_t>(std::min<int64_t>((past_first + size - 1) / size, count));
    };
    return {centres_below(offset - reach), centres_below(offset + reach + 1)};
  }

  MapZone& At(int32_t x, int32_t y) { return zones[x + y * x_count]; }

  int32_t size = 1;
  int32_t extend = 0;
  int32_t x_count = 0;
  int32_t y_count = 0;
  std::vector<MapZone> zones;
  std::unordered_map<int32_t, Area> area_of_sprite;
  std::unordered_set<int32_t> placed_by_hand;  // uids whose area does not tell their zones

  // Without hashing in the usual case, where scripts placed no sprite by hand.
  bool IsPlacedByHand(int32_t sprite_id) const {
    return !placed_by_hand.empty() && placed_by_hand.contains(sprite_id);
  }
};

void MapZone::CreateZones(int32_t size, int32_t extend, int32_t x_count, int32_t y_count) {
  Layout& layout = Layout::Get();
  // Forgets every sprite's area as well. When the arguments are refused, size stays 1, so GetZone
  // can still divide by it.
  layout = {};
  if (size <= 0 || x_count <= 0 || y_count <= 0) return;
  layout = {size, extend, x_count, y_count,
            std::vector<MapZone>(static_cast<size_t>(x_count) * y_count)};
}

MapZone* MapZone::GetZone(int32_t x, int32_t y) {
  Layout& layout = Layout::Get();
  const bool inside = x >= 0 && x < layout.x_count && y >= 0 && y < layout.y_count;
  return inside ? &layout.At(x, y) : nullptr;
}

MapZone* MapZone::GetZone(const MapCell* cell) {
  if (!cell) return nullptr;
  const TzVector2 start = TzTerrain::start_cell();
  const int32_t size = Layout::Get().size;
  return GetZone(base::WrapSub(cell->x(), start.x) / size,
                 base::WrapSub(cell->y(), start.y) / size);
}

void MapZone::SpriteCellChange(const MapCell* new_cell, int32_t sprite_id) {
  if (new_cell) SpriteCellChange(TzVector2{new_cell->x(), new_cell->y()}, sprite_id);
}

void MapZone::SpriteCellChange(TzVector2 new_cell, int32_t sprite_id) {
  Layout& layout = Layout::Get();
  if (layout.zones.empty()) return;
  const TzVector2 start = TzTerrain::start_cell();
  const Area reached{layout.InReach(int64_t{new_cell.x} - start.x, layout.x_count),
                     layout.InReach(int64_t{new_cell.y} - start.y, layout.y_count)};
  // Creates an empty area for a sprite seen for the first time.
  Area& area = layout.area_of_sprite[sprite_id];
  if (layout.IsPlacedByHand(sprite_id)) {
    Reassign(sprite_id, reached);
  } else if (area != reached) {
    Move(sprite_id, area, reached);
  }
  area = reached;
}

void MapZone::Remove(int32_t sprite_id) {
  Layout& layout = Layout::Get();
  // Taken out first, so the sprite has no area left whichever branch clears its zones.
  const auto entry = layout.area_of_sprite.extract(sprite_id);
  if (layout.IsPlacedByHand(sprite_id)) {
    Reassign(sprite_id, {});
  } else if (entry) {
    Move(sprite_id, entry.mapped(), {});
  }
}

void MapZone::AddSpriteId(int32_t sprite_id) {
  // Closes up first, or a stale id in the vacated front could pass for a sprite that is present.
  CloseUp();
  if (std::ranges::count(sprite_ids_, sprite_id) == 0) sprite_ids_.push_back(sprite_id);
  Layout::Get().placed_by_hand.insert(sprite_id);
}

void MapZone::RemoveSpriteId(int32_t sprite_id) {
  CloseUp();
  std::erase(sprite_ids_, sprite_id);
  Layout::Get().placed_by_hand.insert(sprite_id);
}

// Does not look for duplicates: Move calls it only for zones outside the sprite's previous area.
void MapZone::Append(int32_t sprite_id) {
  // Closing up before the list would grow keeps its capacity to the most sprites it held.
  if (sprite_ids_.size() == sprite_ids_.capacity()) CloseUp();
  sprite_ids_.push_back(sprite_id);
}

// Shifts whichever side of the id is shorter and keeps the order of the rest. The first `gone_`
// slots are vacated and hold stale ids. Removing the third of ten ids moves the two before it back
// by one and vacates one more slot, instead of moving seven forward.
void MapZone::Erase(int32_t sprite_id) {
  const auto first = sprite_ids_.begin() + static_cast<std::ptrdiff_t>(gone_);
  const auto found = std::find(first, sprite_ids_.end(), sprite_id);
  if (found == sprite_ids_.end()) return;
  if (found - first < sprite_ids_.end() - found) {
    std::move_backward(first, found, found + 1);
    if (++gone_ == sprite_ids_.size()) CloseUp();
  } else {
    sprite_ids_.erase(found);
  }
}

void MapZone::CloseUp() {
  if (gone_ == 0) return;
  sprite_ids_.erase(sprite_ids_.begin(), sprite_ids_.begin() + static_cast<std::ptrdiff_t>(gone_));
  gone_ = 0;
}

// Visits every zone, where Move visits only those that the sprite joins or leaves.
void MapZone::Reassign(int32_t sprite_id, const Area& to) {
  Layout& layout = Layout::Get();
  const Area all{{0, layout.x_count}, {0, layout.y_count}};
  all.ForEachOutside(to, [&](int32_t x, int32_t y) { layout.At(x, y).RemoveSpriteId(sprite_id); });
  to.ForEachOutside({}, [&](int32_t x, int32_t y) { layout.At(x, y).AddSpriteId(sprite_id); });
  // Must come last, as AddSpriteId and RemoveSpriteId mark the sprite again. From here its area
  // tells its zones.
  layout.placed_by_hand.erase(sprite_id);
}

void MapZone::Move(int32_t sprite_id, const Area& from, const Area& to) {
  Layout& layout = Layout::Get();
  from.ForEachOutside(to, [&](int32_t x, int32_t y) { layout.At(x, y).Erase(sprite_id); });
  to.ForEachOutside(from, [&](int32_t x, int32_t y) { layout.At(x, y).Append(sprite_id); });
}

}  // namespace tz
