/*
 * Turns a map drawn as text into terrain cells, one for each character that is not a gap, and
 * starts the terrain from them.
 */
#include "support/world/terrain_sketch.h"

#include <string_view>

#include "battle/world/terrain/tz_terrain.h"

namespace test {
namespace {

std::shared_ptr<tz::MapCell> CellOf(char mark, int x, int y) {
  // '7' - '0' gives level 7; other marks start at 0, and a slope is raised to 1 below.
  auto cell = tz::MapCell::Make(x, y, mark >= '0' && mark <= '9' ? mark - '0' : 0);
  cell->model = 1;
  cell->set_active(mark != 'x');
  cell->set_types({cell->active() ? tz::MapCellType::Normal : tz::MapCellType::UnWalkable});
  // In the order of MapCellSide, from Left.
  if (const size_t side = std::string_view("<>v^").find(mark); side != std::string_view::npos) {
    cell->set_z(1);
    // '<' is found at 0 and becomes side 1, '^' at 3 becomes side 4.
    cell->set_header(static_cast<tz::MapCellSide>(side + 1));
    cell->set_types({tz::MapCellType::Slop});
  }
  if (mark == 'B') {
    cell->NewBuild().set_height(1);
    cell->build()->model = 3;
    cell->build()->types = {tz::MapElementType::barrier};
  }
  return cell;
}

}  // namespace

Sketch FlatSketch(int width, int length) { return Sketch(length, std::string(width, '0')); }

tz::MapCellList CellsOf(const Sketch& sketch) {
  tz::MapCellList cells;
  for (int y = 0; y < std::ssize(sketch); ++y) {
    for (int x = 0; x < std::ssize(sketch[y]); ++x) {
      if (sketch[y][x] != '.') cells.push_back(CellOf(sketch[y][x], x, y));
    }
  }
  return cells;
}

void BuildTerrain(const Sketch& sketch, tz::FixedNum cell_size) {
  // The first row sets the width: the sketch must not be empty, and no row may be longer than the
  // first.
  tz::TzTerrain::Initialize(CellsOf(sketch), static_cast<int>(sketch.front().size()),
                            static_cast<int>(sketch.size()), cell_size, {});
}

}  // namespace test
