#pragma once

#include "battle/world/terrain/map_cell.h"
#include "engine/math/quaternion.h"
#include "fixed/fixed_vec3.h"

namespace tz {

// Where the terrain's cells stand in the scene: the map's y is the engine's depth, the level its
// height.
class TerrainView {
 public:
  // The centre of a cell. The terrain's offset counts in map axes here: its z raises the cell.
  static engine::Vector3 GetViewPosition(int32_t x, int32_t y, int32_t z);
  // The same cell's lowest corner.
  static FixedVec3 GetViewPosition(const MapCell& cell);

  // (cell x, level, cell y), not truncated. The offset counts in engine axes here, so this undoes
  // GetViewPosition only when the offset's y and z are equal.
  static engine::Vector3 ViewPositionToCellXYZ(engine::Vector3 view_position);

  static engine::Quaternion GetQuaternionBySide(MapCellSide side);
};

}  // namespace tz
