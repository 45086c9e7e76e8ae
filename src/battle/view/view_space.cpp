/*
 * Turns map points into scene points in fixed point first and converts to engine floats only at
 * the end, so FixedViewPoint alone decides the placement.
 */
#include "battle/view/view_space.h"

#include "base/numbers.h"
#include "battle/world/terrain/tz_terrain.h"
#include "core/utils/fixed_extensions.h"

namespace tz {

FixedVec3 FixedViewPoint(FixedVec2 position, FixedNum altitude) {
  return FixedVec3(position.x, altitude, position.y) + TzTerrain::offset();
}

engine::Vector3 ViewPoint(FixedVec2 position, FixedNum altitude) {
  return FixedExtensions::ToVector(FixedViewPoint(position, altitude));
}

int ColumnHeight(FixedVec2 position) {
  const MapCell* const top = TzTerrain::GetTopCell(position);
  // A top cell at z 2 gives 3 levels.
  return top ? base::WrapAdd(top->z(), 1) : 0;
}

}  // namespace tz
