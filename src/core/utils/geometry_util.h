#pragma once

#include <cmath>
#include <numbers>

#include "base/numbers.h"
#include "engine/math/vector.h"

namespace tz {

// Directions on the ground plane and in space.
class GeometryUtil {
 public:
  // The eighth of the compass, 0 to 7, that `dir` points into: from +z toward +x. 0 for zero.
  static int GetDir(engine::Vector3 dir) {
    if (engine::Approximately(dir, engine::Vector3()) || (dir.x == 0 && dir.z == 0)) return 0;
    const double eighths = std::atan2(double{dir.x}, double{dir.z}) / (std::numbers::pi / 4);
    return (base::ToInt(std::floor(eighths)) + 8) % 8;
  }

  static engine::Vector3 GetDir(engine::Vector3 start_pos, engine::Vector3 end_pos) {
    return engine::Normalized(end_pos - start_pos);
  }
};

}  // namespace tz
