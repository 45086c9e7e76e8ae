/*
 * Lets GoogleTest print fixed-point values readably when a check fails, and gives tests short ways
 * to build such values and compare them roughly. The PrintTo overloads are in namespace tz because
 * GoogleTest finds them through the namespace of their argument.
 */
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

#include "fixed/fixed_vec2.h"
#include "fixed/fixed_vec3.h"

namespace tz {

inline void PrintTo(FixedNum value, std::ostream* out) {
  *out << value.ToString() << " (raw " << value.raw() << ")";
}
inline void PrintTo(FixedVec2 value, std::ostream* out) { *out << value.ToString(); }
inline void PrintTo(const FixedVec3& value, std::ostream* out) { *out << value.ToString(); }

}  // namespace tz

namespace test {

constexpr tz::FixedNum Num(double value) { return tz::FixedNum::FromFloat(value); }
constexpr tz::FixedVec2 Vec(double x, double y) { return {Num(x), Num(y)}; }

// The tolerance is absolute, however large the number: a difference of 0.0000005 passes, one of
// 0.000002 fails.
inline bool IsAbout(tz::FixedNum value, double expected) {
  return std::abs(value.AsDouble() - expected) < 1e-6;
}

MATCHER_P(About, value, "") { return IsAbout(arg, value); }
MATCHER_P2(About, x, y, "") { return IsAbout(arg.x, x) && IsAbout(arg.y, y); }

}  // namespace test
