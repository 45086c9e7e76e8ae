#pragma once

#include "battle/world/terrain/map_cell.h"
#include "fixed/fixed_random.h"

namespace tz {

// A map as its authors could draw one, faults included: columns missing, stacked with gaps or given
// twice, slopes facing every side, unwalkable cells, buildings of any height, cells that lie
// outside the grid. Sizes are floats, as the map data stores them.
struct RandomMap {
  static RandomMap Draw(FixedRandom& random);

  // Builds the terrain and answers the map object, as the battle facade's InitMapData does with
  // map data that it has loaded. The sprite adapter puts new sprites on that map.
  std::shared_ptr<class TzMapObj> Install() const;

  int32_t width = 0;   // columns along x
  int32_t length = 0;  // and along y
  float cell_size = 1;
  float offset_x = 0;
  float offset_y = 0;
  float offset_z = 0;
  int32_t zone_radius = 0;  // 0 or less makes no zones
  bool pushes = false;      // whether the map moves overlapping sprites apart
  MapCellList cells;        // converted as the facade converts the map data's cells
};

}  // namespace tz
