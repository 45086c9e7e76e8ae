#pragma once

#include <cstdint>

#include "fixed/fixed_num.h"

namespace tz {

// Seeded random numbers that are the same on every device. The generator is SplitMix64, its state
// the sign-extended seed; every operation below takes exactly one output of it.
class FixedRandom {
 public:
  explicit FixedRandom(int32_t seed = 0) : state_(static_cast<uint64_t>(seed)) {}

  // 0 to 2^31 - 1: the output's upper 31 bits.
  int32_t Next();

  // In [low, high): low + (high - low) × NextFixed(), rounded down. `low` when the range is empty.
  int32_t Range(int32_t low, int32_t high);
  FixedNum RangeFixed(FixedNum low, FixedNum high);

  // In [0, 1): the output's upper 32 bits.
  FixedNum NextFixed();

 private:
  uint32_t NextBits();

  uint64_t state_;
};

}  // namespace tz
