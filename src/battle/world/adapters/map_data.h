#pragma once

#include <optional>
#include <vector>

#include "battle/world/terrain/map_cell.h"
#include "engine/scene/component.h"

namespace engine {
template <class Owner>
class FieldList;
}

namespace tz {

struct MapDataBuild {
  static void Describe(engine::FieldList<MapDataBuild>& fields);

  int32_t height = 0;
  MapCellSide header = MapCellSide::None;
  std::vector<int32_t> type;  // without any, there is no building
  int32_t model = 0;
};

struct MapDataCell {
  static void Describe(engine::FieldList<MapDataCell>& fields);

  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
  MapCellSide header = MapCellSide::None;
  std::vector<int32_t> type;
  int32_t model = 0;
  std::optional<MapDataBuild> build;
};

// A map as it is authored: the component of the template "MapData_<id>".
class MapData final : public engine::Component {
  ENGINE_OBJECT(MapData, engine::Component)

 public:
  int32_t map_id = 0;
  int32_t cell_width_num = 0;   // columns along x
  int32_t cell_length_num = 0;  // and along y
  float cell_size = 0;
  float offset_x = 0;
  float offset_y = 0;
  float offset_z = 0;
  std::vector<MapDataCell> map_cell_list;
};

}  // namespace tz
