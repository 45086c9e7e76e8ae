#pragma once

#include "fixed/fixed_num.h"

namespace tz {

// Functions of FixedNum. Angles are radians; Sin, Cos and Acos are within 2^-24 of the true value.
class FixedMath {
 public:
  static constexpr FixedNum kPi = FixedNum::FromRaw(13493037704);
  static constexpr FixedNum kHalfPi = kPi / 2;
  static constexpr FixedNum kDeg2Rad = kPi / 180;

  static constexpr FixedNum Abs(FixedNum value) { return value < 0 ? -value : value; }
  static constexpr FixedNum Min(FixedNum a, FixedNum b) { return b < a ? b : a; }
  static constexpr FixedNum Max(FixedNum a, FixedNum b) { return a < b ? b : a; }
  static constexpr FixedNum Clamp(FixedNum value, FixedNum low, FixedNum high) {
    return Min(Max(value, low), high);
  }

  // Multiplied out left to right; 1 for an exponent below 1.
  static constexpr FixedNum Pow(FixedNum value, int exponent) {
    FixedNum power = 1;
    for (int i = 0; i < exponent; ++i) power *= value;
    return power;
  }

  // The exact root to the nearest step; 0 for a negative value.
  static FixedNum Sqrt(FixedNum value);

  // Exact at 0, ±90 and ±180 times kDeg2Rad.
  static FixedNum Sin(FixedNum angle);
  static FixedNum Cos(FixedNum angle);

  // The value is first clamped to [-1, 1].
  static FixedNum Acos(FixedNum value);
};

}  // namespace tz
