#pragma once

#include "engine/math/quaternion.h"
#include "fixed/fixed_vec2.h"
#include "fixed/fixed_vec3.h"

// From the map to the scene: the map's x stays x, its y becomes z, and height goes up y. Sprites
// are raised by the terrain offset's y and cells by its z (TerrainView); maps are built to that.
namespace tz {

// Where something at `altitude` over a point of the map plane is shown.
FixedVec3 FixedViewPoint(FixedVec2 position, FixedNum altitude);
engine::Vector3 ViewPoint(FixedVec2 position, FixedNum altitude);

inline engine::Vector3 HeadingDirection(FixedVec2 heading) {
  return {heading.x.AsFloat(), 0, heading.y.AsFloat()};
}

// The identity for a zero heading.
inline engine::Quaternion HeadingRotation(FixedVec2 heading) {
  return engine::LookRotation(HeadingDirection(heading));
}

inline bool IsZero(engine::Vector3 v) { return engine::Approximately(v, engine::Vector3()); }

// The number of levels up to the top of the column under a point, whatever the size of a cell.
int ColumnHeight(FixedVec2 position);

}  // namespace tz
