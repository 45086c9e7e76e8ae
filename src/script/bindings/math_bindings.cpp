#include "base/error.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "script/binding.h"

namespace engine {
namespace {

using script::Defaults;
using script::Op;
using script::Pick;

// Vectors and colours.
template <class T>
void BindArithmetic(script::ClassBinder<T, true> type) {
  type.template Constructor<>()
      .Operator(Op::kAdd, [](T a, T b) { return a + b; })
      .Operator(Op::kSubtract, [](T a, T b) { return a - b; })
      .Operator(Op::kMultiply, [](T value, float k) { return value * k; })
      .Operator(Op::kMultiply, [](float k, T value) { return value * k; })
      .Static("Lerp", [](T from, T to, float t) { return Lerp(from, to, t); })
      .Static("LerpUnclamped", [](T from, T to, float t) { return LerpUnclamped(from, to, t); });
}

template <class T>
void BindVector(script::ClassBinder<T, true> type) {
  BindArithmetic(type);
  type.Field("x", &T::x)
      .Field("y", &T::y)
      .Const("zero", T(0))
      .Const("one", T(1))
      .Operator(Op::kDivide, [](T vector, float k) { return vector / k; })
      .Operator(Op::kNegate, [](T vector) { return -vector; })
      .Static("Scale", [](T a, T b) { return a * b; })
      .Method("ToString", [](const T& vector) {
        std::string text;
        for (int i = 0; i < T::length(); ++i)
          text += fmt::format("{}{}", i ? ", " : "(", vector[i]);
        return text + ")";
      });
}

// In the plane and in space.
template <class T>
void BindDirection(script::ClassBinder<T, true> type) {
  BindVector(type);
  type.Const("right", T(kRight))
      .Const("left", T(0) - T(kRight))
      .Const("up", T(kUp))
      .Const("down", T(0) - T(kUp))
      .Property("magnitude", Pick<T>(&Magnitude))
      .Property("sqrMagnitude", Pick<T>(&SqrMagnitude))
      .Property("normalized", Pick<T>(&Normalized))
      .Static("Dot", Pick<T, T>(&Dot))
      .Static("Distance", Pick<T, T>(&Distance))
      .Static("Angle", Pick<T, T>(&Angle))
      .Operator(Op::kEqual, Pick<T, T>(&Approximately));
}

Color ColorFromHex(std::string_view text) {
  const std::optional<Color> color = Color::FromHex(text);
  if (!color) base::Throw("\"{}\" is not a colour such as \"#rrggbb\"", text);
  return *color;
}

std::string Quadruple(float a, float b, float c, float d) {
  return fmt::format("({}, {}, {}, {})", a, b, c, d);
}

}  // namespace

SCRIPT_BINDINGS(Vectors) {
  BindDirection(bind.ValueClass<Vector2>("Engine.Vector2").Constructor<float, float>());

  BindDirection(bind.ValueClass<Vector3>("Engine.Vector3")
                    .Constructor<float, float, float>(Defaults(0))
                    .Field("z", &Vector3::z)
                    .Const("forward", Vector3(0, 0, 1))
                    .Const("back", Vector3(0, 0, -1))
                    .Static("Cross", &Cross)
                    .Static("Slerp", Pick<Vector3, Vector3, float>(&Slerp)));

  BindVector(bind.ValueClass<Vector4>("Engine.Vector4")
                 .Constructor<float, float, float, float>()
                 .Field("z", &Vector4::z)
                 .Field("w", &Vector4::w)
                 .Operator(Op::kEqual, [](Vector4 a, Vector4 b) { return a == b; }));
}

SCRIPT_BINDINGS(Quaternion) {
  bind.ValueClass<Quaternion>("Engine.Quaternion")
      .Constructor<>()
      .Factory([](float x, float y, float z, float w) { return Quaternion(w, x, y, z); })
      .Field("x", &Quaternion::x)
      .Field("y", &Quaternion::y)
      .Field("z", &Quaternion::z)
      .Field("w", &Quaternion::w)
      .Const("identity", Quaternion())
      .Property("eulerAngles", &EulerAngles)
      .Property("normalized", Pick<Quaternion>(&Normalized))
      .Static("Euler", Pick<float, float, float>(&Euler))
      .Static("Euler", Pick<Vector3>(&Euler))
      .Static("AngleAxis", &AngleAxis)
      .Static("LookRotation", &LookRotation, Defaults(kUp))
      .Static("FromToRotation", &FromToRotation)
      .Static("Inverse", Pick<Quaternion>(&Inverse))
      .Static("Angle", Pick<Quaternion, Quaternion>(&Angle))
      .Static("Lerp", [](Quaternion from, Quaternion to, float t) { return Lerp(from, to, t); })
      .Static("Slerp", Pick<Quaternion, Quaternion, float>(&Slerp))
      .Operator(Op::kMultiply, [](Quaternion a, Quaternion b) { return a * b; })
      .Operator(Op::kMultiply, [](Quaternion rotation, Vector3 v) { return rotation * v; })
      .Operator(Op::kEqual, Pick<Quaternion, Quaternion>(&Approximately))
      .Method("ToString", [](const Quaternion& q) { return Quadruple(q.x, q.y, q.z, q.w); });
}

SCRIPT_BINDINGS(Color) {
  BindArithmetic(bind.ValueClass<Color>("Engine.Color")
                     .Constructor<float, float, float, float>(Defaults(1))
                     .Field("r", &Color::r)
                     .Field("g", &Color::g)
                     .Field("b", &Color::b)
                     .Field("a", &Color::a)
                     .Const("white", kWhite)
                     .Const("black", kBlack)
                     .Const("clear", kClear)
                     .Const("gray", Color(0.5f, 0.5f, 0.5f))
                     .Const("red", Color(1, 0, 0))
                     .Const("green", Color(0, 1, 0))
                     .Const("blue", Color(0, 0, 1))
                     .Const("yellow", Color(1, 1, 0))
                     .Static("FromHex", &ColorFromHex)
                     .Method("WithAlpha", &Color::WithAlpha)
                     .Operator(Op::kMultiply, [](Color a, Color b) { return a * b; })
                     .Operator(Op::kEqual, [](Color a, Color b) { return a == b; })
                     .Method("ToString", [](Color c) { return Quadruple(c.r, c.g, c.b, c.a); }));
}

SCRIPT_BINDINGS(Rect) {
  bind.ValueClass<Rect>("Engine.Rect")
      .Constructor<>()
      .Factory([](float x, float y, float w, float h) {
        return Rect{x, y, w, h};
      })
      .Field("x", &Rect::x)
      .Field("y", &Rect::y)
      .Field("width", &Rect::width)
      .Field("height", &Rect::height)
      .Property("xMax", &Rect::x_max)
      .Property("yMax", &Rect::y_max)
      .Property("min", &Rect::min)
      .Property("max", &Rect::max)
      .Property("size", &Rect::size)
      .Property("center", &Rect::center)
      .Method("Contains", &Rect::Contains)
      .Operator(Op::kEqual, [](Rect a, Rect b) { return a == b; })
      .Method("ToString", [](Rect r) { return Quadruple(r.x, r.y, r.width, r.height); });
}

SCRIPT_BINDINGS(Mathf) {
  bind.Statics("Engine.Mathf")
      .Const("Deg2Rad", kDeg2Rad)
      .Const("Rad2Deg", kRad2Deg)
      .Static("Clamp", &Clamp)
      .Static("Clamp01", &Clamp01)
      .Static("Repeat", &Repeat)
      .Static("Lerp", [](float from, float to, float t) { return Lerp(from, to, t); });
}

}  // namespace engine
