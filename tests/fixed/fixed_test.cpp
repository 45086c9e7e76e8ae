/*
 * Checks fixed-point numbers, whose raw value is an int64_t counting steps of 2^-32, against
 * references computed another way: 128-bit integers for arithmetic and roots, long double for
 * trigonometry. One list of edge and random operands feeds the arithmetic, root and trigonometry
 * tests, and the arithmetic is run pairwise through both wide-integer paths. The remaining tests
 * pin exact raw results, so a change of rounding by one step fails here. Random input comes from
 * fixed seeds, which makes failures repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <type_traits>
#include <vector>

#include "fixed/fixed_random.h"
#include "support/fixed/printers.h"

namespace tz {
namespace {

using test::About;
using test::Num;
using test::Vec;
using Exact = __int128_t;

// 128 bits wide, so products such as 2 * |a| * kOne, up to 2^96, do not overflow.
constexpr Exact kOne = FixedNum::kRawOne;

static_assert(!std::is_constructible_v<FixedNum, float> &&
              !std::is_convertible_v<double, FixedNum>);

// Raw values around every power of two, and random ones of every length.
std::vector<int64_t> Operands() {
  // The loop stops at bit 62 because 2^63 does not fit; the two extremes are added by hand. Bit 0
  // with nudge -1 gives 0, so users of the list must expect a zero divisor.
  std::vector<int64_t> values{INT64_MIN, INT64_MAX};
  for (int bit = 0; bit < 63; ++bit) {
    for (const int64_t nudge : {-1, 0, 1}) {
      values.push_back((int64_t{1} << bit) + nudge);
      values.push_back(-values.back());
    }
  }
  std::mt19937_64 random(1);
  // Shifts of 0 to 63 bits, ten times each; the sign is kept, so the longest shift leaves 0 or -1.
  for (int i = 0; i < 640; ++i) values.push_back(static_cast<int64_t>(random()) >> (i % 64));
  return values;
}

// Rounds to nearest, halves away from zero, by adding half the divisor to the magnitudes before
// dividing. For a = 1 and b = 2^33 that is (2^33 + 2^33) / 2^34 = 1, and a = -1 gives -1. b must
// not be zero.
int64_t ExactQuotient(Exact a, Exact b) {
  const Exact magnitude = (2 * (a < 0 ? -a : a) * kOne + (b < 0 ? -b : b)) / (2 * (b < 0 ? -b : b));
  const Exact quotient = (a < 0) != (b < 0) ? -magnitude : magnitude;
  // Quotients out of range saturate, unlike products, which wrap: INT64_MIN / 1 is -2^95 and
  // becomes INT64_MIN.
  return static_cast<int64_t>(std::clamp<Exact>(quotient, INT64_MIN, INT64_MAX));
}

template <class Path>
void ExpectExactArithmetic() {
  const std::vector<int64_t> operands = Operands();
  for (const int64_t a : operands) {
    for (const int64_t b : operands) {
      // The shift rounds down, so -1 * 1 gives -1 and not 0; the cast then keeps the low 64 bits.
      ASSERT_EQ(wide::MultiplyRaw<Path>(a, b), static_cast<int64_t>(Exact{a} * b >> 32))
          << a << " * " << b;
      if (b == 0) continue;
      ASSERT_EQ(wide::DivideRaw<Path>(a, b), ExactQuotient(a, b)) << a << " / " << b;
    }
  }
}

TEST(FixedNum, NativePathIsExact) { ExpectExactArithmetic<wide::Native>(); }

TEST(FixedNum, PortablePathIsExact) { ExpectExactArithmetic<wide::Portable>(); }

// Around every power of two, and where the rounding of the quotient decides its whole part: a
// rest just below the divisor, or just above zero, for divisors of 2^33 and more.
TEST(FixedNum, WholePartOfAQuotientMatchesTheDivision) {
  std::vector<int64_t> dividends = Operands();
  const std::vector<int64_t> divisors = Operands();
  for (const int64_t divisor : divisors) {
    const uint64_t magnitude = wide::Magnitude(divisor);
    // Below 2^33 the shifted magnitude is zero, and the rests below would no longer mark the
    // rounding limits.
    if (magnitude >> 33 == 0) continue;
    for (const uint64_t whole : {uint64_t{0}, uint64_t{1}, uint64_t{7}, uint64_t{1} << 20}) {
      // The first two rests are the last that stays below the next whole number and the first that
      // rounds up to it; the other two are the last that rounds to zero and the first that rounds
      // to one step. For 2^33 they are 2^33 - 2, 2^33 - 1, 0 and 1.
      for (const uint64_t rest : {magnitude - (magnitude >> 33) - 1, magnitude - (magnitude >> 33),
                                  (magnitude - 1) >> 33, ((magnitude - 1) >> 33) + 1}) {
        const unsigned __int128 dividend = static_cast<unsigned __int128>(whole) * magnitude + rest;
        // Dividends of 2^63 and more do not fit an int64_t; those kept can also be negated.
        if (dividend >> 63 != 0) continue;
        dividends.push_back(static_cast<int64_t>(dividend));
        dividends.push_back(-static_cast<int64_t>(dividend));
      }
    }
  }
  for (const int64_t b : divisors) {
    for (const int64_t a : dividends) {
      const FixedNum quotient = FixedNum::FromRaw(a) / FixedNum::FromRaw(b);
      ASSERT_EQ(wide::DivideToInt(a, b), quotient.AsInt()) << a << " / " << b;
    }
  }
  EXPECT_EQ(wide::DivideToInt(5, 0), -1);
}

TEST(FixedNum, SumsWrapAndDivisionByZeroGivesMinusOne) {
  const auto largest = FixedNum::FromRaw(INT64_MAX);
  const auto smallest = FixedNum::FromRaw(INT64_MIN);
  EXPECT_EQ(largest + FixedNum::FromRaw(1), smallest);
  EXPECT_EQ(smallest - FixedNum::FromRaw(1), largest);
  // 2^63 has no positive counterpart, so negation wraps back to the same value.
  EXPECT_EQ(-smallest, smallest);
  EXPECT_EQ(FixedNum(7) / 0, -1);
  EXPECT_EQ(FixedNum(0) / 0, -1);
}

TEST(FixedNum, FloatsTruncateAndSaturate) {
  // 0.1f is 13421773 / 2^27, hence exactly 429496736 steps. -0.001 would be -4294967.296 steps and
  // loses its fraction towards zero.
  const std::pair<double, int64_t> cases[] = {
      {0.1f, 429496736},   {-0.001, -4294967},    {1e-10, 0}, {NAN, 0}, {1e30, INT64_MAX},
      {0x1p31, INT64_MAX}, {-INFINITY, INT64_MIN}};
  for (const auto& [value, raw] : cases) EXPECT_EQ(Num(value).raw(), raw) << value;
  EXPECT_EQ(Num(-2.25).AsFloat(), -2.25f);
  EXPECT_EQ(Num(-2.25).AsInt(), -3);
}

// A script unit is a thousandth. 3 becomes 12884901.888, rounded to 12884902, and returns as 3; -3
// returns as -4, because its raw value lies slightly below -3 units and the way out rounds down.
TEST(FixedNum, ScriptUnitsRoundInToNearestAndOutDownward) {
  const struct {
    int32_t in;
    int64_t raw;
    int32_t out;
  } cases[] = {{0, 0, 0},
               {1, 4294967, 0},
               {-1, -4294967, -1},
               {3, 12884902, 3},
               {-3, -12884902, -4},
               {125, 536870912, 125},
               {999, 4290672329, 999},
               {INT32_MAX, 9223372032559809, INT32_MAX}};
  for (const auto& [in, raw, out] : cases) {
    EXPECT_EQ(FixedNum::FromLua(in).raw(), raw);
    EXPECT_EQ(FixedNum::FromLua(in).ToLua(), out);
  }
  EXPECT_EQ(FixedNum::FromLua(INT32_MIN).raw(), -9223372036854776);
  // The same steps as the general division, across the range and around each end and zero.
  for (int64_t value = INT32_MIN; value <= INT32_MAX; value += 65521) {
    for (const int64_t near : {value, value / 65536, int64_t{INT32_MAX} - (value & 1023)}) {
      const auto in = static_cast<int32_t>(near);
      ASSERT_EQ(FixedNum::FromLua(in), FixedNum(in) / 1000) << in;
    }
  }
}

TEST(FixedNum, PrintsShortDecimals) {
  EXPECT_EQ(FixedVec3(12, FixedNum::FromLua(-1), FixedNum::FromRaw(-1)).ToString(),
            "(12, -0.001, 0)");
  EXPECT_EQ(FixedNum::FromRaw(INT64_MIN).ToString(), "-2147483648");
  // Printing rounds: one step below 1 shows as 1, as one step below zero shows as 0 without a
  // sign.
  EXPECT_EQ(FixedNum::FromRaw(FixedNum::kRawOne - 1).ToString(), "1");
}

TEST(FixedMath, SqrtIsTheNearestStep) {
  std::vector<int64_t> operands = Operands();
  // Values whose roots lie next to a half step, where the estimate can fall on the wrong side.
  for (Exact root = 100'000; root < Exact{3} << 45; root += root / 1000) {
    // The last raw value whose root still rounds to this one; the next raw value belongs to root +
    // 1.
    operands.push_back(static_cast<int64_t>((root * root + root) / kOne));
    operands.push_back(operands.back() + 1);
  }
  for (const int64_t raw : operands) {
    const Exact root = FixedMath::Sqrt(FixedNum::FromRaw(raw)).raw();
    if (raw <= 0) {
      ASSERT_TRUE(root == 0) << raw;
    } else {
      // The nearest root r of n = raw * 2^32 satisfies (r - 1/2)^2 < n < (r + 1/2)^2, which in
      // integers is r^2 - r < n <= r^2 + r.
      ASSERT_TRUE(root * root - root < raw * kOne && raw * kOne <= root * root + root) << raw;
    }
  }
}

TEST(FixedMath, TrigonometryIsAccurateEverywhere) {
  std::vector<int64_t> operands = Operands();
  for (int64_t raw = -7 * kOne; raw < 7 * kOne; raw += 300'007) operands.push_back(raw);
  // Acos is steepest next to 1, where one raw step of input moves the result most.
  for (int64_t gap = 0; gap < 100; ++gap) operands.push_back(FixedNum::kRawOne - gap);
  for (const int64_t raw : operands) {
    const auto value = FixedNum::FromRaw(raw);
    const long double exact = raw * 0x1p-32L;
    ASSERT_NEAR(FixedMath::Sin(value).AsDouble(), std::sin(exact), 0x1p-24) << raw;
    ASSERT_NEAR(FixedMath::Cos(value).AsDouble(), std::cos(exact), 0x1p-24) << raw;
    // Arguments outside -1 to 1 count as the nearer end.
    ASSERT_NEAR(FixedMath::Acos(value).AsDouble(), std::acos(std::clamp(exact, -1.L, 1.L)), 0x1p-24)
        << raw;
  }
}

TEST(FixedMath, RightAnglesAreExact) {
  const std::pair<int, FixedVec2> cases[] = {
      {0, {1, 0}}, {90, {0, 1}}, {-90, {0, -1}}, {180, {-1, 0}}, {-180, {-1, 0}}};
  for (const auto& [degrees, direction] : cases) {
    // The product can only come near a right angle, which is irrational in radians, yet the
    // results must be exact.
    const FixedNum angle = degrees * FixedMath::kDeg2Rad;
    EXPECT_EQ(FixedVec2(FixedMath::Cos(angle), FixedMath::Sin(angle)), direction) << degrees;
  }
}

TEST(FixedVec, LengthsAndDirections) {
  EXPECT_EQ(FixedVec2(3, -4).magnitude(), 5);
  EXPECT_EQ(FixedVec3(2, -3, 6).magnitude(), 7);
  // Multiplying by the rounded reciprocal, which is not the same as dividing.
  EXPECT_EQ(FixedVec2(3, 0).normalized().x.raw(), FixedNum::kRawOne - 1);
  EXPECT_EQ(FixedVec2().normalized(), FixedVec2());
  EXPECT_EQ(FixedVec3().normalized(), FixedVec3());
}

TEST(FixedVec, AnglesAreUnsignedDegrees) {
  FixedRandom random(3);
  for (int i = 0; i < 1000; ++i) {
    const FixedVec2 v(random.RangeFixed(-50, 50), random.RangeFixed(-50, 50));
    // A quarter turn of v, tripled so that the lengths differ; the angle must still be exactly 90.
    ASSERT_EQ(FixedVec2::Angle(v, FixedVec2(-v.y, v.x) * 3), 90);
  }
  // A zero vector has no direction and gives 90.
  EXPECT_EQ(FixedVec2::Angle({}, {1, 2}), 90);
  EXPECT_EQ(FixedVec2::Angle({1, 0}, {2, 0}), 0);
  EXPECT_EQ(FixedVec2::Angle({1, 0}, {-2, 0}), 180);
  EXPECT_THAT(FixedVec2::Angle({1, 0}, Vec(-0.5, -0.5)), About(135));
}

TEST(FixedRandom, FollowsThePublishedSequence) {
  FixedRandom random(0);
  EXPECT_EQ(random.NextFixed().raw(), 0xe220a839);
  EXPECT_EQ(random.Next(), 0x6e789e6a >> 1);
  // An empty range returns its lower bound but still uses up a draw, so the next line sees the
  // fourth output of the sequence.
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.NextFixed().raw(), 0xf88bb8a8);
}

TEST(FixedRandom, RangesAreHalfOpenAndMayBeAsWideAsTheType) {
  FixedRandom random(-9);
  int counts[4] = {};
  int negatives = 0;
  for (int i = 0; i < 4000; ++i) {
    const int32_t value = random.Range(-2, 2);
    ASSERT_TRUE(value >= -2 && value < 2);
    ++counts[value + 2];
    // This range is 2^32 - 1 wide, more than an int32_t holds; about half the draws should be
    // negative.
    negatives += random.Range(INT32_MIN, INT32_MAX) < 0;
  }
  // The tolerance is over four standard deviations, about 27 for 4000 draws at one in four.
  for (const int count : counts) EXPECT_NEAR(count, 1000, 120);
  EXPECT_NEAR(negatives, 2000, 150);
}

}  // namespace
}  // namespace tz
