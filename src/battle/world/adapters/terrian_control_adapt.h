#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/world/terrain/map_cell.h"
#include "battle/world/terrain/tz_vector.h"

namespace tz {

// What scripts do to the terrain of a running battle. A grid position means its top cell; where
// there is none, nothing happens.
class TerrianControlAdapt {
 public:
  // These two answer the number of cells that are left.
  static int32_t RemoveColumn(int32_t x, int32_t y);
  static int32_t RemoveColumnList(const std::vector<int32_t>& x, const std::vector<int32_t>& y);
  // Pairs of x and y. A shorter entry is an error, and then nothing is removed.
  static void RemoveColumnArray(const std::vector<std::vector<int32_t>>& columns);

  // From and to positions in thousandths; the answer is in columns.
  static std::optional<std::vector<TzVector2>> GetPath(int32_t from_x, int32_t from_y,
                                                       int32_t target_x, int32_t target_y,
                                                       bool avoid_cell);

  static void SetCellbActive(int32_t x, int32_t y, bool active);
  static void SetCellbSuggestAstar(int32_t x, int32_t y, bool suggest);

  // The buildings within `distance` columns along both axes, by x and then by y.
  static std::vector<std::shared_ptr<MapBuild>> GetMapBuild(int32_t x, int32_t y, int32_t distance);
  static void SetBuildHeight(int32_t x, int32_t y, int32_t height);
  // Replaces the cell's building.
  static std::shared_ptr<MapBuild> AddBuild(int32_t x, int32_t y, int32_t height);
};

}  // namespace tz
