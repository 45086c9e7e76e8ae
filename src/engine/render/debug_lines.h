#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

// Lines that a developer asks for while testing, in world space. They last for one frame and are
// no part of the game's picture.
class DebugLines {
 public:
  struct Line {
    Vector3 start;
    Vector3 end;
    Color color;
  };

  static void Draw(Vector3 start, Vector3 end, Color color = kWhite);
  static const std::vector<Line>& of_this_frame();
};

}  // namespace engine
