/*
 * Binds deterministic fixed-point numbers, vectors, maths and random numbers for scripts. Two
 * templates hold what the types share: BindArithmetic serves the number and, through BindVector,
 * both vectors. Each call first builds the chain of members special to a type as its argument,
 * then passes the resulting binder to the template, which adds the common ones. A value is stored
 * as an integer count of steps of 2^-32, while scripts give lengths in thousandths, so FromLua and
 * ToLua stand at the border between the two.
 */
#include "fixed/fixed_random.h"
#include "fixed/fixed_vec2.h"
#include "fixed/fixed_vec3.h"
#include "script/binding.h"

namespace tz {
namespace {

using script::Doc;
using script::Op;

// T is either FixedNum or a vector, so only operations that make sense for both belong here. For
// FixedNum the scalar k has the same type as T, and multiply and divide become number by number.
template <class T>
void BindArithmetic(script::ClassBinder<T, true> type) {
  // The word template is needed because type depends on T; without it the < after Constructor
  // would parse as less-than. Rounding differs between the operators: multiply goes down, so the
  // raw value -1 times one half stays -1 and does not become 0, while divide goes to the nearest
  // step. Equality has no tolerance.
  type.template Constructor<>(Doc("Zero"))
      .Method("ToString", &T::ToString, Doc("In decimals to nine places; a vector as \"(x, y)\""))
      .Operator(
          Op::kAdd, [](T a, T b) { return a + b; }, Doc("a, b", "The sum"))
      .Operator(
          Op::kSubtract, [](T a, T b) { return a - b; }, Doc("a, b", "The difference"))
      .Operator(
          Op::kMultiply, [](T value, FixedNum k) { return value * k; },
          Doc("value, k", "The product, rounded down"))
      .Operator(
          Op::kDivide, [](T value, FixedNum k) { return value / k; },
          Doc("value, k", "The quotient to the nearest step; -1 (each part) when k is 0"))
      .Operator(
          Op::kNegate, [](T value) { return -value; }, Doc("value", "The opposite"))
      .Operator(
          Op::kEqual, [](T a, T b) { return a == b; }, Doc("a, b", "Whether every bit is equal"));
}

// Adds what two and three dimensions have in common; a part that just one type has, such as z, is
// bound by the caller.
template <class T>
void BindVector(script::ClassBinder<T, true> type) {
  BindArithmetic(type);
  // The form with k on the left is bound here and not in BindArithmetic: for FixedNum it would
  // take two FixedNums, exactly like the multiply already there.
  type.Field("x", &T::x, Doc("The first part"))
      .Field("y", &T::y, Doc("The second part"))
      .Property("magnitude", &T::magnitude, Doc("The length"))
      .Property("sqrMagnitude", &T::sqr_magnitude, Doc("The length squared"))
      .Property("normalized", &T::normalized,
                Doc("Of length 1 in the same direction; zero stays zero"))
      .Static("Dot", &T::Dot, Doc("a, b", "The dot product"))
      .Static("Distance", &T::Distance, Doc("a, b", "The length of a - b"))
      .Operator(
          Op::kMultiply, [](FixedNum k, T vector) { return vector * k; },
          Doc("k, vector", "Each part times k, rounded down"));
}

}  // namespace

// The vectors get ToLua and ToVector from the core's bindings.
SCRIPT_BINDINGS(Fixed) {
  // The constructor and FromLua read the same integer differently: FixedNum(1500) is 1500, while
  // FromLua(1500) is 1.5, whose raw value is 6442450944. AsInt rounds down and not toward zero, so
  // -0.5 gives -1. The ordering operators are bound here because vectors have no order and share
  // the template.
  BindArithmetic(
      bind.ValueClass<FixedNum>("FixedNum")
          .AcceptIntegers()
          .Constructor<int32_t>(Doc("value", "The whole number"))
          .Const("SCALE_UNIT", FixedNum::SCALE_UNIT, Doc("1000: script lengths are thousandths"))
          .Static("FromRaw", &FixedNum::FromRaw, Doc("raw", "From its bits: raw / 2^32"))
          .Static("FromFloat", &FixedNum::FromFloat,
                  Doc("value", "value × 2^32 truncated toward zero, saturating; 0 for NaN"))
          .Static("FromLua", &FixedNum::FromLua,
                  Doc("value", "From thousandths, to the nearest step"))
          .Property("raw", &FixedNum::raw, Doc("The bits: the value × 2^32"))
          .Method("ToLua", &FixedNum::ToLua, Doc("In thousandths, rounded down"))
          .Method("AsInt", &FixedNum::AsInt, Doc("Rounded down to a whole number"))
          .Method("AsFloat", &FixedNum::AsFloat, Doc("As a single-precision number"))
          .Method("AsDouble", &FixedNum::AsDouble, Doc("As a double-precision number"))
          .Operator(
              Op::kLess, [](FixedNum a, FixedNum b) { return a < b; }, Doc("a, b", "Whether a < b"))
          .Operator(
              Op::kLessOrEqual, [](FixedNum a, FixedNum b) { return a <= b; },
              Doc("a, b", "Whether a <= b")));

  // Cross gives a single number whose sign tells the side: (1, 0) with (0, 1) gives 1, and swapped
  // it gives -1. Angle has no sign, and answers 90 for a zero vector where Engine.Vector2 answers
  // 0.
  BindVector(bind.ValueClass<FixedVec2>("FixedVec2")
                 .Constructor<FixedNum, FixedNum>(Doc("x, y", "From its parts"))
                 .Static("FromLua", &FixedVec2::FromLua,
                         Doc("x, y", "From thousandths, each to the nearest step"))
                 .Static("Cross", &FixedVec2::Cross, Doc("a, b", "a.x × b.y - a.y × b.x"))
                 .Static("Angle", &FixedVec2::Angle,
                         Doc("a, b", "Unsigned, in degrees from 0 to 180; 90 when either is zero"))
                 .Method("IsZero", &FixedVec2::IsZero, Doc("Whether both parts are 0")));

  // BindVector covers x and y, so z is the one part left to add.
  BindVector(bind.ValueClass<FixedVec3>("FixedVec3")
                 .Constructor<FixedNum, FixedNum, FixedNum>(Doc("x, y, z", "From its parts"))
                 .Field("z", &FixedVec3::z, Doc("The third part")));

  // Sin and Cos take radians, but FixedVec2.Angle returns degrees; multiply by Deg2Rad in between.
  // Acos clamps its input, so a dot product of unit vectors that rounding pushed just above 1
  // gives an angle of 0 and not an error.
  bind.Class<FixedMath>("FixedMath")
      .Const("Pi", FixedMath::kPi, Doc("π to the nearest step"))
      .Const("Deg2Rad", FixedMath::kDeg2Rad, Doc("Radians in a degree"))
      .Static("Abs", &FixedMath::Abs, Doc("value", "The magnitude"))
      .Static("Min", &FixedMath::Min, Doc("a, b", "The smaller"))
      .Static("Max", &FixedMath::Max, Doc("a, b", "The larger"))
      .Static("Clamp", &FixedMath::Clamp, Doc("value, low, high", "value held within [low, high]"))
      .Static("Sqrt", &FixedMath::Sqrt, Doc("value", "The root to the nearest step; 0 below 0"))
      .Static("Sin", &FixedMath::Sin, Doc("angle", "The sine of radians, within 2^-24"))
      .Static("Cos", &FixedMath::Cos, Doc("angle", "The cosine of radians, within 2^-24"))
      .Static("Acos", &FixedMath::Acos,
              Doc("value", "In radians, of value clamped to [-1, 1]; within 2^-24"));

  // Leaving out the seed means seed 0, so such generators all give the same sequence; pass a
  // different seed for different runs. Two devices stay in step only while they make the same
  // draws in the same order. The upper bound is excluded: Range(1, 7) rolls a die, and Range(5, 5)
  // gives 5.
  bind.Class<FixedRandom>("FixedRandom")
      .Constructor<int32_t>(script::Defaults(0),
                            Doc("seed", "A generator that gives the same numbers on every device"))
      .Method("Next", &FixedRandom::Next, Doc("From 0 to 2^31 - 1"))
      .Method("Range", &FixedRandom::Range,
              Doc("low, high", "In [low, high); low when the range is empty"))
      .Method("NextFixed", &FixedRandom::NextFixed, Doc("In [0, 1)"))
      .Method("RangeFixed", &FixedRandom::RangeFixed,
              Doc("low, high", "In [low, high); low when the range is empty"));
}

}  // namespace tz
