/*
 * Does the same arithmetic as FixedVec2 on three axes, usable in constant expressions except where
 * a root or text is needed. Dot feeds sqr_magnitude, which feeds magnitude, and Distance and
 * normalized rest on that.
 */
#pragma once

#include <string>

#include "fixed/fixed_math.h"
#include "fixed/fixed_num.h"

namespace tz {

// A point or direction in space. What its axes mean is up to its user.
struct FixedVec3 {
  FixedNum x;
  FixedNum y;
  FixedNum z;

  constexpr FixedVec3() = default;
  constexpr FixedVec3(FixedNum x, FixedNum y, FixedNum z) : x(x), y(y), z(z) {}

  // Each product is rounded down before it is added, so without wrapping the sum is less than
  // three steps below the exact value.
  static constexpr FixedNum Dot(const FixedVec3& a, const FixedVec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
  }
  static FixedNum Distance(const FixedVec3& a, const FixedVec3& b) { return (a - b).magnitude(); }

  constexpr FixedNum sqr_magnitude() const { return Dot(*this, *this); }
  FixedNum magnitude() const { return FixedMath::Sqrt(sqr_magnitude()); }
  // One division serves all axes, but its rounding carries over: for (0, 3, 4) the raw reciprocal
  // of 5 is 858993459, so y becomes 2576980377, one step below the nearest to 0.6.
  FixedVec3 normalized() const { return *this * (1 / magnitude()); }  // zero stays zero

  std::string ToString() const {
    return "(" + x.ToString() + ", " + y.ToString() + ", " + z.ToString() + ")";
  }

  friend constexpr bool operator==(const FixedVec3&, const FixedVec3&) = default;

  friend constexpr FixedVec3 operator+(const FixedVec3& a, const FixedVec3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
  friend constexpr FixedVec3 operator-(const FixedVec3& a, const FixedVec3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  friend constexpr FixedVec3 operator*(const FixedVec3& v, FixedNum k) {
    return {v.x * k, v.y * k, v.z * k};
  }
  friend constexpr FixedVec3 operator*(FixedNum k, const FixedVec3& v) { return v * k; }
  friend constexpr FixedVec3 operator/(const FixedVec3& v, FixedNum k) {
    return {v.x / k, v.y / k, v.z / k};
  }
  constexpr FixedVec3 operator-() const { return {-x, -y, -z}; }

  constexpr FixedVec3& operator+=(const FixedVec3& other) { return *this = *this + other; }
  constexpr FixedVec3& operator-=(const FixedVec3& other) { return *this = *this - other; }
};

}  // namespace tz
