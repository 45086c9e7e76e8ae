/*
 * Does plane vector arithmetic component by component on FixedNum, so it rounds and wraps as
 * FixedNum does. Lengths come from sqr_magnitude through Sqrt, and Distance and normalized build
 * on them.
 */
#pragma once

#include <string>

#include "fixed/fixed_math.h"
#include "fixed/fixed_num.h"

namespace tz {

// A point or direction on the map plane.
struct FixedVec2 {
  FixedNum x;
  FixedNum y;

  constexpr FixedVec2() = default;
  constexpr FixedVec2(FixedNum x, FixedNum y) : x(x), y(y) {}

  // From thousandths.
  static constexpr FixedVec2 FromLua(int32_t x, int32_t y) {
    return {FixedNum::FromLua(x), FixedNum::FromLua(y)};
  }

  static constexpr FixedNum Dot(FixedVec2 a, FixedVec2 b) { return a.x * b.x + a.y * b.y; }
  // Positive when b is turned from a the way +y is from +x: (1, 0) with (0, 1) gives 1.
  static constexpr FixedNum Cross(FixedVec2 a, FixedVec2 b) { return a.x * b.y - a.y * b.x; }
  static FixedNum Distance(FixedVec2 a, FixedVec2 b) { return (a - b).magnitude(); }

  // Unsigned, in degrees from 0 to 180; exactly 90 for perpendicular vectors and for a zero one.
  static FixedNum Angle(FixedVec2 a, FixedVec2 b);

  constexpr bool IsZero() const { return x == 0 && y == 0; }
  // The sum must stay below 2^31, which holds for lengths up to about 46340; beyond that it wraps.
  constexpr FixedNum sqr_magnitude() const { return Dot(*this, *this); }
  FixedNum magnitude() const { return FixedMath::Sqrt(sqr_magnitude()); }
  // For a zero vector the reciprocal is -1, FixedNum's result for 1 / 0, and zero times that is
  // still zero.
  FixedVec2 normalized() const { return *this * (1 / magnitude()); }  // zero stays zero

  std::string ToString() const;

  friend constexpr bool operator==(FixedVec2, FixedVec2) = default;

  friend constexpr FixedVec2 operator+(FixedVec2 a, FixedVec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr FixedVec2 operator-(FixedVec2 a, FixedVec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr FixedVec2 operator*(FixedVec2 v, FixedNum k) { return {v.x * k, v.y * k}; }
  friend constexpr FixedVec2 operator*(FixedNum k, FixedVec2 v) { return v * k; }
  // Rounds each component to the nearest step, while the product above rounds down.
  friend constexpr FixedVec2 operator/(FixedVec2 v, FixedNum k) { return {v.x / k, v.y / k}; }
  constexpr FixedVec2 operator-() const { return {-x, -y}; }

  constexpr FixedVec2& operator+=(FixedVec2 other) { return *this = *this + other; }
  constexpr FixedVec2& operator-=(FixedVec2 other) { return *this = *this - other; }
};

}  // namespace tz
