#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fixed/fixed_vec2.h"

namespace tz {

// An empty grid position beside a column. No vetted move may enter one.
struct MapBorder {
  // UP is the side toward y + 1, RIGHT toward x + 1.
  enum : int32_t { Surround_UP = 1, Surround_LEFT = 2, Surround_DOWN = 4, Surround_RIGHT = 8 };

  MapBorder(int32_t x, int32_t y) : x(x), y(y) {}

  // Set with the cells' size.
  static FixedNum size();
  static void set_size(FixedNum size);

  FixedVec2 position() const { return FixedVec2(x, y) * size(); }
  bool operator==(const MapBorder& other) const { return x == other.x && y == other.y; }
  std::string ToString() const;

  int32_t x;
  int32_t y;
  int32_t surround = 0;  // the sides on which a column stands
};

using MapBorderList = std::vector<std::shared_ptr<MapBorder>>;

}  // namespace tz

template <>
struct std::hash<tz::MapBorder> {
  size_t operator()(const tz::MapBorder& b) const { return static_cast<size_t>(b.x ^ b.y); }
};
