#include "random_map.h"

#include "battle/world/adapters/sprite_control_adapt.h"
#include "battle/world/battle_setup.h"
#include "battle/world/objects/map_sprite_push_logic.h"
#include "battle/world/terrain/tz_terrain.h"

namespace tz {
namespace {

// A float of `low` to `high` thousandths.
float Thousandths(FixedRandom& random, int32_t low, int32_t high) {
  return static_cast<float>(random.Range(low, high)) / 1000.f;
}

// The cell that the facade makes of a map data record: active unless unwalkable, and with a
// building only when the record's building has type ids.
std::shared_ptr<MapCell> CellOf(FixedRandom& random, int32_t x, int32_t y, int32_t z) {
  auto cell = MapCell::Make(x, y, z);
  cell->model = random.Range(0, 9);
  const int32_t kind = random.Range(0, 100);
  if (kind < 6) {
    cell->set_types({MapCellType::UnWalkable});
  } else if (kind < 20) {
    cell->set_types({MapCellType::Slop});
  } else {
    cell->set_types({MapCellType::Normal, MapElementType::safe});
  }
  // Every side, those that no slope has included.
  cell->set_header(static_cast<MapCellSide>(random.Range(0, 7)));
  cell->set_active(TzTerrain::IsWalkable(*cell));
  if (random.Range(0, 100) < 12) {
    const int32_t height = random.Range(-1, 4);
    if (random.Range(0, 4) != 0) {
      MapBuild& build = cell->NewBuild();
      build.set_height(height);
      build.header = static_cast<MapCellSide>(random.Range(0, 7));
      build.types = {MapElementType::barrier};
      build.model = random.Range(0, 9);
    }
  }
  return cell;
}

}  // namespace

RandomMap RandomMap::Draw(FixedRandom& random) {
  RandomMap map;
  map.width = random.Range(1, 25);
  map.length = random.Range(1, 25);
  map.cell_size = Thousandths(random, 300, 2600);
  map.offset_x = Thousandths(random, -5000, 5000);
  map.offset_y = Thousandths(random, -5000, 5000);
  map.offset_z = Thousandths(random, -5000, 5000);
  map.zone_radius = random.Range(-1, 5);
  map.pushes = random.Range(0, 3) != 0;

  for (int32_t y = 0; y < map.length; ++y) {
    for (int32_t x = 0; x < map.width; ++x) {
      const int32_t roll = random.Range(0, 100);
      if (roll < 8) continue;
      const int32_t level = roll < 60 ? 0 : random.Range(0, 4);
      // A column may hold a cell below its top, with a gap between, or the same cell twice.
      if (random.Range(0, 10) == 0) {
        const int32_t below = random.Range(0, level + 1);
        map.cells.push_back(CellOf(random, x, y, below));
      }
      map.cells.push_back(CellOf(random, x, y, level));
    }
  }
  // Cells that cannot be placed: beyond the grid, or below level 0.
  if (random.Range(0, 8) == 0) {
    const int32_t x = random.Range(-2, map.width + 3);
    const int32_t y = random.Range(map.length, map.length + 3);
    map.cells.push_back(CellOf(random, x, y, 0));
    map.cells.push_back(CellOf(random, 0, 0, -1));
  }
  return map;
}

std::shared_ptr<TzMapObj> RandomMap::Install() const {
  const std::shared_ptr<TzMapObj> map = CreateMap();
  SpriteControlAdapt::set_map_obj(map);
  TzTerrain::Initialize(cells, width, length, FixedNum::FromFloat(cell_size),
                        {FixedNum::FromFloat(offset_x), FixedNum::FromFloat(offset_y),
                         FixedNum::FromFloat(offset_z)});
  if (pushes) map->AddObjLogic(std::make_shared<MapSpritePushLogic>());
  InstallTerrain(*map, zone_radius);
  return map;
}

}  // namespace tz
