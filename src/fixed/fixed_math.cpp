#include "fixed/fixed_math.h"

#include <array>
#include <cmath>

namespace tz {
namespace {

// A phase counts 2^27 to the turn: a quadrant, a table index and a position between two entries.
constexpr int kIndexBits = 12;
constexpr int kBetweenBits = 13;
constexpr int kQuadrantBits = kIndexBits + kBetweenBits;
constexpr uint32_t kQuarterTurn = 1u << kQuadrantBits;
constexpr int kIntervals = 1 << kIndexBits;

// Sines of the first quadrant times 2^31, with a spare entry to interpolate toward at its end.
constexpr auto kSines = [] {
  std::array<uint32_t, kIntervals + 2> sines{};
  for (int i = 0; i < kIntervals; ++i) {
    const auto angle = FixedNum::FromRaw(FixedMath::kHalfPi.raw() * i / kIntervals);
    const FixedNum square = angle * angle;
    FixedNum series = 1;
    for (int n = 15; n > 1; n -= 2) {
      series = 1 - FixedNum::FromRaw((series * square).raw() / (n * (n - 1)));
    }
    sines[i] = static_cast<uint32_t>((angle * series).raw() / 2);
  }
  sines[kIntervals] = sines[kIntervals + 1] = 1u << 31;
  return sines;
}();

// Rounding to the nearest phase absorbs the error of kDeg2Rad, which keeps right angles exact.
uint32_t PhaseOf(FixedNum angle) {
  constexpr int64_t kTurnsPerRadian = 0x28be60db9391054a;  // 2^64 / 2π
  constexpr int kDroppedBits = 64 - (kQuadrantBits + 2);
  const auto turn = static_cast<uint64_t>(wide::MultiplyRaw(angle.raw(), kTurnsPerRadian));
  return static_cast<uint32_t>((turn + (uint64_t{1} << (kDroppedBits - 1))) >> kDroppedBits);
}

FixedNum SineOfPhase(uint32_t phase) {
  const uint32_t within = phase % kQuarterTurn;
  const uint32_t mirrored = phase & kQuarterTurn ? kQuarterTurn - within : within;
  const uint32_t index = mirrored >> kBetweenBits;
  const int64_t between = mirrored % (1u << kBetweenBits);
  const int64_t below = kSines[index];
  const int64_t raw = 2 * below + ((kSines[index + 1] - below) * between >> (kBetweenBits - 1));
  return FixedNum::FromRaw(phase & (2 * kQuarterTurn) ? -raw : raw);
}

// The power series of asin(x) / x in x², long enough for x up to 1/2.
constexpr auto kAsinSeries = [] {
  std::array<FixedNum, 13> terms{1};
  for (int n = 1; n < static_cast<int>(terms.size()); ++n) {
    terms[n] = terms[n - 1] * ((2 * n - 1) * (2 * n - 1)) / (2 * n * (2 * n + 1));
  }
  return terms;
}();

FixedNum AsinOfSmall(FixedNum value) {
  const FixedNum square = value * value;
  FixedNum sum;
  for (size_t n = kAsinSeries.size(); n-- > 0;) sum = sum * square + kAsinSeries[n];
  return sum * value;
}

}  // namespace

FixedNum FixedMath::Sqrt(FixedNum value) {
  if (value <= 0) return 0;
  // The hardware only suggests a root; the integer steps below decide it.
  auto root = static_cast<int64_t>(std::sqrt(static_cast<double>(value.raw())) * 0x1p16 + 0.5);
  // raw × 2^32 - root² is small, so its low 64 bits are all of it.
  const auto unsigned_root = static_cast<uint64_t>(root);
  auto excess = static_cast<int64_t>((static_cast<uint64_t>(value.raw()) << 32) -
                                     unsigned_root * unsigned_root);
  for (; excess > root; ++root) excess -= 2 * root + 1;
  for (; excess <= -root; --root) excess += 2 * root - 1;
  return FixedNum::FromRaw(root);
}

FixedNum FixedMath::Sin(FixedNum angle) { return SineOfPhase(PhaseOf(angle)); }

FixedNum FixedMath::Cos(FixedNum angle) { return SineOfPhase(PhaseOf(angle) + kQuarterTurn); }

FixedNum FixedMath::Acos(FixedNum value) {
  constexpr FixedNum kHalf = FixedNum(1) / 2;
  const FixedNum size = Abs(Clamp(value, -1, 1));
  const FixedNum acute =
      size <= kHalf ? kHalfPi - AsinOfSmall(size) : 2 * AsinOfSmall(Sqrt(2 - 2 * size) * kHalf);
  return value < 0 ? kPi - acute : acute;
}

}  // namespace tz
