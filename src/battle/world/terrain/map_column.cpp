/*
 * Stacks cells in a vector sorted by the level they were added at, which allows binary search.
 */
#include "battle/world/terrain/map_column.h"

#include <algorithm>

namespace tz {

void MapColumn::AddCell(std::shared_ptr<MapCell> cell) {
  const int32_t z = cell->z();
  auto level = std::ranges::lower_bound(levels_, z, {}, &Level::z);
  // The search stops at the level itself or where it belongs: 2 goes before 3 in a column of 0 and
  // 3.
  if (level == levels_.end() || level->z != z) level = levels_.insert(level, {z, nullptr});
  level->cell = std::move(cell);
}

MapCell* MapColumn::GetCell(int32_t z) const {
  const auto level = std::ranges::lower_bound(levels_, z, {}, &Level::z);
  return level != levels_.end() && level->z == z ? level->cell.get() : nullptr;
}

bool MapColumn::Holds(const MapCell& cell) const {
  // Compares addresses, as the cell's z may have changed.
  return std::ranges::any_of(levels_,
                             [&](const Level& level) { return level.cell.get() == &cell; });
}

MapCellList MapColumn::GetCells() const {
  MapCellList cells;
  cells.reserve(levels_.size());
  for (const Level& level : levels_) cells.push_back(level.cell);
  return cells;
}

}  // namespace tz
