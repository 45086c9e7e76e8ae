#pragma once

#include <optional>
#include <vector>

#include "battle/world/terrain/map_cell.h"
#include "battle/world/terrain/tz_vector.h"

namespace tz {

// Finds paths over the top cells of the terrain. Levels play no part and corners may be cut, so
// the terrain barrier can still refuse a step of a path.
class AStar {
 public:
  using Path = std::vector<TzVector2>;

  // A search gives up once it has looked at this many cells, counting each every time.
  static constexpr int kBudget = 1000;

  // From the first step to `end` inclusive; nothing when no path is found within the budget.
  // With `avoid_cell`, only cells marked suggest_astar are entered.
  static std::optional<Path> ConstructPath(const MapCell& start, const MapCell& end,
                                           bool avoid_cell);

  // 10 for each straight step and 14 for each diagonal one.
  static int64_t Distance(TzVector2 a, TzVector2 b);
  static int64_t Manhattan(TzVector2 a, TzVector2 b);

  // Once switched on, the last path found is kept for drawing.
  static void EnableDebug();
  static const Path& debug_path();
};

}  // namespace tz
