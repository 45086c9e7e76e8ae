#pragma once

#include <cstdint>

#include "fixed/fixed_vec2.h"

namespace tz {

// Folds every value that a battle shows into 64 bits, in order.
class StateHash {
 public:
  void Mix(int64_t value) {
    hash_ = (hash_ ^ static_cast<uint64_t>(value)) * 0x9e3779b97f4a7c15;
    hash_ ^= hash_ >> 29;
  }
  void Mix(FixedNum value) { Mix(value.raw()); }
  void Mix(FixedVec2 value) {
    Mix(value.x);
    Mix(value.y);
  }

  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 1;
};

}  // namespace tz
