#pragma once

#include <cstdint>
#include <limits>

namespace base {

// Truncates toward zero and saturates; NaN gives 0. A plain cast is undefined out of range.
template <class Int = int32_t>
constexpr Int ToInt(double value) {
  using Limits = std::numeric_limits<Int>;
  if (value != value) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Int>(value);
}

// Two's-complement wrap-around, for arithmetic on integers that scripts or content supply.
constexpr int32_t Wrap(int64_t value) { return static_cast<int32_t>(value); }
constexpr int32_t WrapAdd(int32_t a, int32_t b) { return Wrap(int64_t{a} + b); }
constexpr int32_t WrapSub(int32_t a, int32_t b) { return Wrap(int64_t{a} - b); }
constexpr int32_t WrapMul(int32_t a, int32_t b) { return Wrap(int64_t{a} * b); }

}  // namespace base
