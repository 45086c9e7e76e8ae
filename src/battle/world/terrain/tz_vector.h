#pragma once

#include <cstdint>
#include <string>

namespace tz {

// A position or size on the grid.
struct TzVector2 {
  int32_t x = 0;
  int32_t y = 0;

  bool operator==(const TzVector2&) const = default;
  std::string ToString() const;
};

// A grid position with its level.
struct TzVector3 {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;

  bool operator==(const TzVector3&) const = default;
  std::string ToString() const;
};

}  // namespace tz

template <>
struct std::hash<tz::TzVector2> {
  size_t operator()(tz::TzVector2 v) const { return static_cast<size_t>(v.x ^ v.y); }
};

template <>
struct std::hash<tz::TzVector3> {
  size_t operator()(tz::TzVector3 v) const { return static_cast<size_t>(v.x ^ v.y ^ v.z); }
};
