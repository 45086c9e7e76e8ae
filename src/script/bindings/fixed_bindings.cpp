#include "fixed/fixed_random.h"
#include "fixed/fixed_vec2.h"
#include "fixed/fixed_vec3.h"
#include "script/binding.h"

namespace tz {
namespace {

using script::Op;

template <class T>
void BindArithmetic(script::ClassBinder<T, true> type) {
  type.template Constructor<>()
      .Method("ToString", &T::ToString)
      .Operator(Op::kAdd, [](T a, T b) { return a + b; })
      .Operator(Op::kSubtract, [](T a, T b) { return a - b; })
      .Operator(Op::kMultiply, [](T value, FixedNum k) { return value * k; })
      .Operator(Op::kDivide, [](T value, FixedNum k) { return value / k; })
      .Operator(Op::kNegate, [](T value) { return -value; })
      .Operator(Op::kEqual, [](T a, T b) { return a == b; });
}

template <class T>
void BindVector(script::ClassBinder<T, true> type) {
  BindArithmetic(type);
  type.Field("x", &T::x)
      .Field("y", &T::y)
      .Property("magnitude", &T::magnitude)
      .Property("sqrMagnitude", &T::sqr_magnitude)
      .Property("normalized", &T::normalized)
      .Static("Dot", &T::Dot)
      .Static("Distance", &T::Distance)
      .Operator(Op::kMultiply, [](FixedNum k, T vector) { return vector * k; });
}

}  // namespace

// The vectors get ToLua and ToVector from the core's bindings.
SCRIPT_BINDINGS(Fixed) {
  BindArithmetic(bind.ValueClass<FixedNum>("FixedNum")
                     .AcceptIntegers()
                     .Constructor<int32_t>()
                     .Const("SCALE_UNIT", FixedNum::SCALE_UNIT)
                     .Static("FromRaw", &FixedNum::FromRaw)
                     .Static("FromFloat", &FixedNum::FromFloat)
                     .Static("FromLua", &FixedNum::FromLua)
                     .Property("raw", &FixedNum::raw)
                     .Method("ToLua", &FixedNum::ToLua)
                     .Method("AsInt", &FixedNum::AsInt)
                     .Method("AsFloat", &FixedNum::AsFloat)
                     .Method("AsDouble", &FixedNum::AsDouble)
                     .Operator(Op::kLess, [](FixedNum a, FixedNum b) { return a < b; })
                     .Operator(Op::kLessOrEqual, [](FixedNum a, FixedNum b) { return a <= b; }));

  BindVector(bind.ValueClass<FixedVec2>("FixedVec2")
                 .Constructor<FixedNum, FixedNum>()
                 .Static("FromLua", &FixedVec2::FromLua)
                 .Static("Cross", &FixedVec2::Cross)
                 .Static("Angle", &FixedVec2::Angle)
                 .Method("IsZero", &FixedVec2::IsZero));

  BindVector(bind.ValueClass<FixedVec3>("FixedVec3")
                 .Constructor<FixedNum, FixedNum, FixedNum>()
                 .Field("z", &FixedVec3::z));

  bind.Class<FixedMath>("FixedMath")
      .Const("Pi", FixedMath::kPi)
      .Const("Deg2Rad", FixedMath::kDeg2Rad)
      .Static("Abs", &FixedMath::Abs)
      .Static("Min", &FixedMath::Min)
      .Static("Max", &FixedMath::Max)
      .Static("Clamp", &FixedMath::Clamp)
      .Static("Sqrt", &FixedMath::Sqrt)
      .Static("Sin", &FixedMath::Sin)
      .Static("Cos", &FixedMath::Cos)
      .Static("Acos", &FixedMath::Acos);

  bind.Class<FixedRandom>("FixedRandom")
      .Constructor<int32_t>(script::Defaults(0))
      .Method("Next", &FixedRandom::Next)
      .Method("Range", &FixedRandom::Range)
      .Method("NextFixed", &FixedRandom::NextFixed)
      .Method("RangeFixed", &FixedRandom::RangeFixed);
}

}  // namespace tz
