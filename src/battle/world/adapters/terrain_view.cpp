/*
 * Converts between terrain cells and scene positions by swapping the last two axes, and turns a
 * cell's side into a rotation. Cell size and offset are read from the terrain on each call, so
 * results follow the terrain as it stands.
 */
#include "battle/world/adapters/terrain_view.h"

#include "battle/world/terrain/tz_terrain.h"
#include "core/utils/fixed_extensions.h"

namespace tz {

using engine::Vector3;

Vector3 TerrainView::GetViewPosition(int32_t x, int32_t y, int32_t z) {
  const float size = MapCell::size().AsFloat();
  const Vector3 offset = FixedExtensions::ToVector(TzTerrain::offset());
  // With size 2 and no offset, cell (3, 4) on level 1 gives (3, 1, 4) * 2 + 1 = (7, 3, 9).
  return Vector3(x, z, y) * size + Vector3(offset.x, offset.z, offset.y) + Vector3(size / 2);
}

FixedVec3 TerrainView::GetViewPosition(const MapCell& cell) {
  const FixedVec3 corner =
      FixedVec3(cell.x(), cell.y(), cell.z()) * MapCell::size() + TzTerrain::offset();
  return {corner.x, corner.z, corner.y};
}

Vector3 TerrainView::ViewPositionToCellXYZ(Vector3 view_position) {
  const float size = MapCell::size().AsFloat();
  // The half cell comes off before the division: (7, 3, 9) with size 2 and no offset gives back
  // (3, 1, 4).
  return (view_position - Vector3(size / 2) - FixedExtensions::ToVector(TzTerrain::offset())) /
         size;
}

engine::Quaternion TerrainView::GetQuaternionBySide(MapCellSide side) {
  switch (side) {
    case MapCellSide::Left:
      return engine::Euler(0, -90, 0);
    case MapCellSide::Right:
      return engine::Euler(0, 90, 0);
    case MapCellSide::Back:
      return engine::Euler(0, 180, 0);
    case MapCellSide::Top:
      return engine::Euler(-90, 0, 0);
    case MapCellSide::Down:
      return engine::Euler(90, 0, 0);
    default:
      return engine::Quaternion();
  }
}

}  // namespace tz
