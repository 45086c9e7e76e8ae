/*
 * Lets scripts remove columns, search paths, set cell flags and manage buildings on the running
 * terrain. Everything goes through the static TzTerrain, so a change is seen by whichever call
 * comes next. Apart from GetPath, which takes positions in thousandths, coordinates are grid
 * columns, and cells are reached through the top one of a column.
 */
#include "battle/world/adapters/terrian_control_adapt.h"

#include <algorithm>

#include "base/error.h"
#include "battle/world/terrain/a_star.h"
#include "battle/world/terrain/tz_terrain.h"

namespace tz {
namespace {

// The first and the last of `count` columns that lie within `distance` of `center`.
std::pair<int64_t, int64_t> Around(int64_t center, int32_t distance, int32_t count) {
  // Worked in 64 bits so that a huge distance cannot wrap around. For 10 columns, center 1 and
  // distance 3 give 0 to 4. A center of 20 gives 17 to 9, and a negative distance or a count of 0
  // also puts the first after the last, so the caller's loop does not run.
  return {std::max<int64_t>(center - distance, 0), std::min<int64_t>(center + distance, count - 1)};
}

}  // namespace

int32_t TerrianControlAdapt::RemoveColumn(int32_t x, int32_t y) {
  TzTerrain::RemoveColumn(x, y);
  return TzTerrain::cell_count();
}

int32_t TerrianControlAdapt::RemoveColumnList(const std::vector<int32_t>& x,
                                              const std::vector<int32_t>& y) {
  TzTerrain::RemoveColumnList(x, y);
  return TzTerrain::cell_count();
}

void TerrianControlAdapt::RemoveColumnArray(const std::vector<std::vector<int32_t>>& columns) {
  // All entries are checked in a pass of their own, because a throw in the middle of removing
  // would leave the terrain half changed. Values after the second are ignored.
  for (const auto& column : columns) {
    if (column.size() < 2) base::Throw("every column needs an x and a y");
  }
  for (const auto& column : columns) TzTerrain::RemoveColumn(column[0], column[1]);
}

std::optional<std::vector<TzVector2>> TerrianControlAdapt::GetPath(int32_t from_x, int32_t from_y,
                                                                   int32_t target_x,
                                                                   int32_t target_y,
                                                                   bool avoid_cell) {
  const MapCell* const start = TzTerrain::GetTopCell(FixedVec2::FromLua(from_x, from_y));
  const MapCell* const end = TzTerrain::GetTopCell(FixedVec2::FromLua(target_x, target_y));
  // The start only has to exist, even if it is an obstacle itself. IsObstacle has to answer true
  // for a null end, because the end is dereferenced right after.
  if (!start || TzTerrain::IsObstacle(end)) return std::nullopt;
  return AStar::ConstructPath(*start, *end, avoid_cell);
}

void TerrianControlAdapt::SetCellbActive(int32_t x, int32_t y, bool active) {
  if (MapCell* const cell = TzTerrain::GetTopCell(x, y)) cell->set_active(active);
}

void TerrianControlAdapt::SetCellbSuggestAstar(int32_t x, int32_t y, bool suggest) {
  if (MapCell* const cell = TzTerrain::GetTopCell(x, y)) cell->suggest_astar = suggest;
}

std::vector<std::shared_ptr<MapBuild>> TerrianControlAdapt::GetMapBuild(int32_t x, int32_t y,
                                                                        int32_t distance) {
  // The range is cut to the grid first, so the narrowing casts below lose nothing. Distance 1 away
  // from the edges covers 9 columns, the middle one included.
  const auto [first_x, last_x] = Around(x, distance, TzTerrain::size().x);
  const auto [first_y, last_y] = Around(y, distance, TzTerrain::size().y);
  std::vector<std::shared_ptr<MapBuild>> builds;
  for (int64_t i = first_x; i <= last_x; ++i) {
    for (int64_t j = first_y; j <= last_y; ++j) {
      const MapCell* const cell =
          TzTerrain::GetTopCell(static_cast<int32_t>(i), static_cast<int32_t>(j));
      // The pointers are shared with the cells, so a script that changes a building in the list
      // changes the one on the map.
      if (cell && cell->build()) builds.push_back(cell->build());
    }
  }
  return builds;
}

void TerrianControlAdapt::SetBuildHeight(int32_t x, int32_t y, int32_t height) {
  const MapCell* const cell = TzTerrain::GetTopCell(x, y);
  if (cell && cell->build()) cell->build()->set_height(height);
}

std::shared_ptr<MapBuild> TerrianControlAdapt::AddBuild(int32_t x, int32_t y, int32_t height) {
  MapCell* const cell = TzTerrain::GetTopCell(x, y);
  if (!cell) return nullptr;
  // NewBuild comes first, so the height goes to the new building and not to the one it replaces;
  // the answer is that same new building.
  cell->NewBuild().set_height(height);
  return cell->build();
}

}  // namespace tz
