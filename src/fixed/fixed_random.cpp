/*
 * Shapes 32-bit outputs into integers and fixed-point numbers; every draw advances the one state,
 * so the order of calls decides what each call returns.
 */
#include "fixed/fixed_random.h"

namespace tz {

uint32_t FixedRandom::NextBits() {
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return static_cast<uint32_t>((bits ^ (bits >> 31)) >> 32);
}

int32_t FixedRandom::Next() { return static_cast<int32_t>(NextBits() >> 1); }

FixedNum FixedRandom::NextFixed() { return FixedNum::FromRaw(NextBits()); }

int32_t FixedRandom::Range(int32_t low, int32_t high) { return RangeFixed(low, high).AsInt(); }

FixedNum FixedRandom::RangeFixed(FixedNum low, FixedNum high) {
  // Drawn before the range is checked, so an empty range moves the sequence on too.
  const uint64_t fraction = NextBits();
  if (high <= low) return low;
  // Unsigned, because the span may exceed the largest FixedNum.
  const auto span = static_cast<uint64_t>((high - low).raw());
  // Split in two because span × fraction can need 96 bits.
  const uint64_t offset = (span >> 32) * fraction + ((span & 0xffffffff) * fraction >> 32);
  return low + FixedNum::FromRaw(static_cast<int64_t>(offset));
}

}  // namespace tz
