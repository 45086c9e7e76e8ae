#pragma once

#include "engine/math/vector.h"

namespace engine {

// (x, y) is the corner with the lowest coordinates.
struct Rect {
  static Rect MinMax(Vector2 min, Vector2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }

  float x_max() const { return x + width; }
  float y_max() const { return y + height; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x_max(), y_max()}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return min() + size() / 2.0f; }

  bool Contains(Vector2 p) const { return p.x >= x && p.x < x_max() && p.y >= y && p.y < y_max(); }
  bool operator==(const Rect&) const = default;

  float x = 0, y = 0, width = 0, height = 0;
};

}  // namespace engine
