#pragma once

#include <cstdint>

#include "engine/ui/rect_transform.h"

namespace tz {

// Points of rectangles, and the clock of the buttons' click guard.
class MathUtil {
 public:
  // `anchor` runs from (0, 0) at the rectangle's bottom left to (1, 1).
  static engine::Vector2 GetLocalByAnchor(const engine::RectTransform& trans,
                                          engine::Vector2 anchor);
  static engine::Vector3 GetWorldByAnchor(const engine::RectTransform& trans,
                                          engine::Vector2 anchor);

  // Seconds since 1970, to the nearest. In a fast run they pass with the frames.
  static int64_t GetTime();
};

}  // namespace tz
