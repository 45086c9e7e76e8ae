#pragma once

#include "base/enum_names.h"
#include "engine/math/vector.h"

namespace engine {

enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};
ENUM_NAMES(Alignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
           LowerLeft, LowerCenter, LowerRight);

// How much of the spare room lies to the left and above: 0, 0.5 or 1 each.
inline Vector2 LeadingShare(Alignment alignment) {
  const unsigned index = static_cast<unsigned>(alignment) % 9;
  return Vector2(index % 3, index / 3) / 2.0f;
}

}  // namespace engine
