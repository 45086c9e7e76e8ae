#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>

#include "fixed/wide.h"

namespace tz {

// The number of the battle world: 64 bits, 32 of them fractional. Every operation is defined for
// every operand and gives the same bits on every device. Sums and products wrap.
class FixedNum {
 public:
  static constexpr int64_t kRawOne = int64_t{1} << 32;

  // Script units (thousandths) in one world unit.
  static const FixedNum SCALE_UNIT;

  constexpr FixedNum() = default;
  constexpr FixedNum(int32_t value) : raw_(value * kRawOne) {}

  // A float enters the simulation only by name, through FromFloat.
  template <std::floating_point Float>
  FixedNum(Float) = delete;

  static constexpr FixedNum FromRaw(int64_t raw) {
    FixedNum number;
    number.raw_ = raw;
    return number;
  }

  // Truncates toward zero and saturates; NaN gives 0.
  static constexpr FixedNum FromFloat(double value) {
    if (value != value) return {};
    if (value >= 0x1p31) return FromRaw(INT64_MAX);
    if (value <= -0x1p31) return FromRaw(INT64_MIN);
    return FromRaw(static_cast<int64_t>(value * 0x1p32));
  }

  // Thousandths, to the nearest step.
  static constexpr FixedNum FromLua(int32_t value) {
    // FixedNum(value) / kScaleUnit, which rounds |value| × 2^32 / 1000 to the nearest step, halves
    // up, and never saturates: by a constant, without the general division.
    const uint64_t scaled = wide::Magnitude(value) << 32;
    const auto step = static_cast<int64_t>((scaled + kScaleUnit / 2) / kScaleUnit);
    return FromRaw(value < 0 ? -step : step);
  }

  // Thousandths, rounded down: about half of all FromLua values read back one lower.
  constexpr int32_t ToLua() const { return (*this * kScaleUnit).AsInt(); }

  constexpr int64_t raw() const { return raw_; }
  constexpr int32_t AsInt() const { return static_cast<int32_t>(raw_ >> 32); }  // rounds down
  constexpr float AsFloat() const { return static_cast<float>(raw_) * 0x1p-32f; }
  constexpr double AsDouble() const { return static_cast<double>(raw_) * 0x1p-32; }

  // Decimal, rounded to at most nine places.
  std::string ToString() const;

  friend constexpr auto operator<=>(FixedNum, FixedNum) = default;

  friend constexpr FixedNum operator+(FixedNum a, FixedNum b) {
    return FromRaw(static_cast<int64_t>(a.bits() + b.bits()));
  }
  friend constexpr FixedNum operator-(FixedNum a, FixedNum b) {
    return FromRaw(static_cast<int64_t>(a.bits() - b.bits()));
  }
  constexpr FixedNum operator-() const { return FixedNum() - *this; }

  // Rounds toward minus infinity.
  friend constexpr FixedNum operator*(FixedNum a, FixedNum b) {
    return FromRaw(wide::MultiplyRaw(a.raw_, b.raw_));
  }

  // Rounds to the nearest step and saturates. Dividing by zero gives -1.
  friend constexpr FixedNum operator/(FixedNum a, FixedNum b) {
    return b.raw_ == 0 ? FixedNum(-1) : FromRaw(wide::DivideRaw(a.raw_, b.raw_));
  }

  constexpr FixedNum& operator+=(FixedNum other) { return *this = *this + other; }
  constexpr FixedNum& operator-=(FixedNum other) { return *this = *this - other; }
  constexpr FixedNum& operator*=(FixedNum other) { return *this = *this * other; }
  constexpr FixedNum& operator/=(FixedNum other) { return *this = *this / other; }

 private:
  static constexpr int32_t kScaleUnit = 1000;

  constexpr uint64_t bits() const { return static_cast<uint64_t>(raw_); }

  int64_t raw_ = 0;
};

inline constexpr FixedNum FixedNum::SCALE_UNIT{kScaleUnit};

}  // namespace tz
