#pragma once

#include <string>
#include <vector>

#include "battle/world/terrain/map_cell.h"

namespace test {

// A map drawn as text: one string for each y from 0, one character for each x.
//   0-9      a cell at that level           .  no column
//   x        an unwalkable cell             B  a cell with a building of height 1
//   < > ^ v  a slope at level 1 whose low edge faces -x, +x, -y, +y
using Sketch = std::vector<std::string>;

// Level ground of that many columns.
Sketch FlatSketch(int width, int length);

tz::MapCellList CellsOf(const Sketch& sketch);
void BuildTerrain(const Sketch& sketch, tz::FixedNum cell_size = 1);

}  // namespace test
