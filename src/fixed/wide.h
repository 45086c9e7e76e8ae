#pragma once

#include <cstdint>
#include <type_traits>

// The 128-bit intermediates of fixed-point arithmetic, on two paths that give the same bits.
namespace tz::wide {

// A two's-complement 128-bit integer.
struct Product {
  uint64_t high;
  uint64_t low;
};

// Needs only 64-bit integers: 32-bit ARM has no __int128.
struct Portable {
  static constexpr Product Multiply(int64_t a, int64_t b) {
    constexpr uint64_t kLowHalf = 0xffffffff;
    const auto ua = static_cast<uint64_t>(a);
    const auto ub = static_cast<uint64_t>(b);
    const uint64_t low = (ua & kLowHalf) * (ub & kLowHalf);
    const uint64_t first_cross = (ua >> 32) * (ub & kLowHalf) + (low >> 32);
    const uint64_t second_cross = (ua & kLowHalf) * (ub >> 32) + (first_cross & kLowHalf);
    uint64_t high = (ua >> 32) * (ub >> 32) + (first_cross >> 32) + (second_cross >> 32);
    // Read as unsigned, a negative factor is 2^64 too large.
    if (a < 0) high -= ub;
    if (b < 0) high -= ua;
    return {high, ua * ub};
  }

  // dividend × 2^32 / divisor, rounded down. The result must fit, and divisor be 1 to 2^63.
  static constexpr uint64_t DivideScaled(uint64_t dividend, uint64_t divisor) {
    uint64_t quotient = dividend / divisor;
    uint64_t rest = dividend % divisor;
    for (int bit = 0; bit < 32; ++bit) {
      rest <<= 1;
      quotient <<= 1;
      if (rest >= divisor) {
        rest -= divisor;
        quotient |= 1;
      }
    }
    return quotient;
  }
};

#ifdef __SIZEOF_INT128__
struct Native {
  static constexpr Product Multiply(int64_t a, int64_t b) {
    const __int128_t product = static_cast<__int128_t>(a) * b;
    return {static_cast<uint64_t>(product >> 64), static_cast<uint64_t>(product)};
  }

  static constexpr uint64_t DivideScaled(uint64_t dividend, uint64_t divisor) {
#ifdef __x86_64__
    // The quotient fits, so one divq gives it; the compiler would call the general 128-bit
    // division.
    if (!std::is_constant_evaluated()) {
      uint64_t quotient, rest;
      asm("divq %4"
          : "=a"(quotient), "=d"(rest)
          : "a"(dividend << 32), "d"(dividend >> 32), "rm"(divisor)
          : "cc");
      return quotient;
    }
#endif
    return static_cast<uint64_t>((static_cast<__uint128_t>(dividend) << 32) / divisor);
  }
};
#else
using Native = Portable;
#endif

constexpr uint64_t Magnitude(int64_t value) {
  return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

// a × b / 2^32, rounded toward minus infinity, modulo 2^64.
template <class Path = Native>
constexpr int64_t MultiplyRaw(int64_t a, int64_t b) {
  const Product product = Path::Multiply(a, b);
  return static_cast<int64_t>(product.high << 32 | product.low >> 32);
}

// a × 2^32 / b to the nearest integer, halves away from zero, saturating. b is not 0.
template <class Path = Native>
constexpr int64_t DivideRaw(int64_t a, int64_t b) {
  const bool negative = (a < 0) != (b < 0);
  const int64_t limit = negative ? INT64_MIN : INT64_MAX;
  const uint64_t dividend = Magnitude(a);
  const uint64_t divisor = Magnitude(b);
  if (dividend >> 31 >= divisor) return limit;

  uint64_t quotient = Path::DivideScaled(dividend, divisor);
  const uint64_t rest = (dividend << 32) - quotient * divisor;  // below divisor, so exact
  quotient += rest >= divisor - rest;
  if (quotient > INT64_MAX) return limit;
  return negative ? -static_cast<int64_t>(quotient) : static_cast<int64_t>(quotient);
}

// The whole part, rounded down, of DivideRaw(a, b) / 2^32, which is what AsInt reads of a
// quotient (-1 for b = 0), by one 64-bit division. With |a| = k|b| + r and q the magnitude of the
// rounded quotient, q >= (k + 1) × 2^32 exactly when 2^33 (|b| - r) <= |b|, which gives a positive
// quotient's whole part, and q > k × 2^32 exactly when 2^33 r >= |b|, which gives a negative one's.
// A saturated quotient has the whole part of the limit; so has the one that rounds up to 2^63.
constexpr int32_t DivideToInt(int64_t a, int64_t b) {
  if (b == 0) return -1;
  const bool negative = (a < 0) != (b < 0);
  const uint64_t dividend = Magnitude(a);
  const uint64_t divisor = Magnitude(b);
  if (dividend >> 31 >= divisor) return negative ? INT32_MIN : INT32_MAX;

  const uint64_t whole = dividend / divisor;
  const uint64_t rest = dividend % divisor;
  if (negative)
    return static_cast<int32_t>(-static_cast<int64_t>(whole + (rest > (divisor - 1) >> 33)));
  const uint64_t up = whole + (divisor - rest <= divisor >> 33);
  return static_cast<int32_t>(up > INT32_MAX ? INT32_MAX : up);
}

}  // namespace tz::wide
