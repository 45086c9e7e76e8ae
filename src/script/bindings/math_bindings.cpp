/*
 * Binds the floating-point value types and maths helpers that scripts use: vectors, quaternions,
 * colours and rectangles. The vector templates build on one another: BindDirection calls
 * BindVector, which calls BindArithmetic, and a type enters at the deepest level that fits it.
 * Vector2 and Vector3 enter at the top, Vector4 at BindVector and Color at BindArithmetic.
 * Quaternion and Rect share too little with these and are bound by themselves. Many operations are
 * overloaded free functions, so a lambda or Pick with the parameter types selects the one meant.
 */
#include "base/error.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "script/binding.h"

namespace engine {
namespace {

using script::Defaults;
using script::Doc;
using script::Op;
using script::Pick;

// Vectors and colours.
template <class T>
void BindArithmetic(script::ClassBinder<T, true> type) {
  // Negation and division are left to BindVector, since Color also comes through here. Multiply is
  // bound twice because a script may write the number on either side. Lerp and LerpUnclamped
  // differ outside [0, 1]: from 0 to 10 with t 1.5, a part becomes 10 in the first and 15 in the
  // second.
  type.template Constructor<>(Doc("All parts 0"))
      .Operator(
          Op::kAdd, [](T a, T b) { return a + b; }, Doc("a, b", "Part by part"))
      .Operator(
          Op::kSubtract, [](T a, T b) { return a - b; }, Doc("a, b", "Part by part"))
      .Operator(
          Op::kMultiply, [](T value, float k) { return value * k; },
          Doc("value, k", "Each part times k"))
      .Operator(
          Op::kMultiply, [](float k, T value) { return value * k; },
          Doc("k, value", "Each part times k"))
      .Static(
          "Lerp", [](T from, T to, float t) { return Lerp(from, to, t); },
          Doc("from, to, t", "from + (to - from) × t, with t clamped to [0, 1]"))
      .Static(
          "LerpUnclamped", [](T from, T to, float t) { return LerpUnclamped(from, to, t); },
          Doc("from, to, t", "from + (to - from) × t, for any t"));
}

// Serves two, three and four parts alike, so it names just x and y; the callers bind z and w.
template <class T>
void BindVector(script::ClassBinder<T, true> type) {
  BindArithmetic(type);
  // T(0) and T(1) put one number in every part, whatever the dimension. The product of two vectors
  // is offered as Scale and not as an operator, so that v * w does not have to stand for either
  // the product by parts or the dot product.
  type.Field("x", &T::x, Doc("The first part"))
      .Field("y", &T::y, Doc("The second part"))
      .Const("zero", T(0), Doc("All parts 0"))
      .Const("one", T(1), Doc("All parts 1"))
      .Operator(
          Op::kDivide, [](T vector, float k) { return vector / k; },
          Doc("vector, k", "Each part divided by k"))
      .Operator(
          Op::kNegate, [](T vector) { return -vector; }, Doc("vector", "The opposite"))
      .Static(
          "Scale", [](T a, T b) { return a * b; }, Doc("a, b", "The product part by part"))
      .Method(
          "ToString",
          [](const T& vector) {
            // The opening bracket doubles as the first separator: for (1, 2) the loop appends
            // "(1", then ", 2", and the return adds ")". The loop runs to T::length(), so one body
            // prints vectors of each size.
            std::string text;
            for (int i = 0; i < T::length(); ++i)
              text += fmt::format("{}{}", i ? ", " : "(", vector[i]);
            return text + ")";
          },
          Doc("The parts in brackets: \"(1, 2)\""));
}

// In the plane and in space.
template <class T>
void BindDirection(script::ClassBinder<T, true> type) {
  // Must stay limited to Vector2 and Vector3: the constants and functions bound below are taken
  // for T, and Vector4 is not given them.
  BindVector(type);
  // T(kRight) and T(kUp) convert shared constants to T, so one line serves both dimensions.
  // Subtracting from T(0) leaves the other parts at +0; a plain negation would make them -0, which
  // ToString shows as "-0". Equality here is approximate: the limit of 1e-10 on the squared length
  // is a distance of 1e-5, so points 0.000009 apart are equal and points 0.00002 apart are not. It
  // does not carry over a chain: a may equal b and b equal c while a differs from c.
  type.Const("right", T(kRight), Doc("+x"))
      .Const("left", T(0) - T(kRight), Doc("-x"))
      .Const("up", T(kUp), Doc("+y"))
      .Const("down", T(0) - T(kUp), Doc("-y"))
      .Property("magnitude", Pick<T>(&Magnitude), Doc("The length"))
      .Property("sqrMagnitude", Pick<T>(&SqrMagnitude), Doc("The length squared"))
      .Property("normalized", Pick<T>(&Normalized),
                Doc("Of length 1 the same way; zero when no longer than 1e-5"))
      .Static("Dot", Pick<T, T>(&Dot), Doc("a, b", "The dot product"))
      .Static("Distance", Pick<T, T>(&Distance), Doc("a, b", "The length of a - b"))
      .Static("Angle", Pick<T, T>(&Angle),
              Doc("from, to", "Unsigned, in degrees; 0 when either is zero"))
      .Operator(Op::kEqual, Pick<T, T>(&Approximately),
                Doc("a, b", "Whether the squared length of a - b is below 1e-10"));
}

// Turns the empty result that Color::FromHex gives for malformed text into an error that quotes
// the text, so a script sees the mistake where it made it and does not go on with some default
// colour.
Color ColorFromHex(std::string_view text) {
  const std::optional<Color> color = Color::FromHex(text);
  // Throw has to leave the function, because reading an empty optional on the next line would be
  // undefined behaviour.
  if (!color) base::Throw("\"{}\" is not a colour such as \"#rrggbb\"", text);
  return *color;
}

// Shared by the ToString of Quaternion, Color and Rect. It prints the numbers in the order given,
// so each caller decides what comes first. The plain {} format writes the shortest digits that
// read back as the same float: 0.1f shows as 0.1.
std::string Quadruple(float a, float b, float c, float d) {
  return fmt::format("({}, {}, {}, {})", a, b, c, d);
}

}  // namespace

SCRIPT_BINDINGS(Vectors) {
  BindDirection(bind.ValueClass<Vector2>("Engine.Vector2")
                    .Constructor<float, float>(Doc("x, y", "From its parts")));

  // Defaults(0) fills z alone, so Vector3(1, 2) is (1, 2, 0). Slerp keeps the length where Lerp
  // cuts the corner: halfway from (1, 0, 0) to (0, 1, 0), Lerp gives (0.5, 0.5, 0), about 0.71
  // long, and Slerp gives about (0.71, 0.71, 0), of length 1.
  BindDirection(bind.ValueClass<Vector3>("Engine.Vector3")
                    .Constructor<float, float, float>(
                        Defaults(0), Doc("x, y, z", "From its parts; z 0 by default"))
                    .Field("z", &Vector3::z, Doc("The third part"))
                    .Const("forward", Vector3(0, 0, 1), Doc("+z"))
                    .Const("back", Vector3(0, 0, -1), Doc("-z"))
                    .Static("Cross", &Cross, Doc("a, b", "The cross product"))
                    .Static("Slerp", Pick<Vector3, Vector3, float>(&Slerp),
                            Doc("from, to, t",
                                "Turns the direction evenly and interpolates the length; "
                                "t clamped to [0, 1]")));

  // Enters at BindVector, so it gets no magnitude, Dot or Angle, and has to bring its own
  // equality. That one is exact, unlike the tolerance that Vector2 and Vector3 use.
  BindVector(bind.ValueClass<Vector4>("Engine.Vector4")
                 .Constructor<float, float, float, float>(Doc("x, y, z, w", "From its parts"))
                 .Field("z", &Vector4::z, Doc("The third part"))
                 .Field("w", &Vector4::w, Doc("The fourth part"))
                 .Operator(
                     Op::kEqual, [](Vector4 a, Vector4 b) { return a == b; },
                     Doc("a, b", "Whether every part is exactly equal")));
}

// The order of a product matters: a * b applies b first, so a parent's rotation goes on the left
// of its child's. For unit quaternions the dot product is the cosine of half the angle between
// them, so the limit of 0.999999 treats turns less than about 0.16 degrees apart as equal. Angles
// read back from eulerAngles are wrapped: Euler(0, -30, 0) reads as about (0, 330, 0).
SCRIPT_BINDINGS(Quaternion) {
  // The four-part form is a Factory because the C++ constructor takes w first while scripts give
  // it last. Bound directly, a script's (0, 0, 0, 1), the identity, would become w 0 and z 1, a
  // half turn about z. ToString also writes w last, so its output matches the order of the
  // arguments.
  bind.ValueClass<Quaternion>("Engine.Quaternion")
      .Constructor<>(Doc("The identity, no turn"))
      .Factory([](float x, float y, float z, float w) { return Quaternion(w, x, y, z); },
               Doc("x, y, z, w", "From its parts, w last"))
      .Field("x", &Quaternion::x, Doc("The vector part's x: the axis's x × sin(angle / 2)"))
      .Field("y", &Quaternion::y, Doc("The vector part's y: the axis's y × sin(angle / 2)"))
      .Field("z", &Quaternion::z, Doc("The vector part's z: the axis's z × sin(angle / 2)"))
      .Field("w", &Quaternion::w, Doc("The scalar part: cos(angle / 2)"))
      .Const("identity", Quaternion(), Doc("No turn"))
      .Property("eulerAngles", &EulerAngles,
                Doc("The angles Euler takes to this turn, in degrees, each in [0, 360)"))
      .Property("normalized", Pick<Quaternion>(&Normalized),
                Doc("Of length 1; the identity for zero"))
      .Static("Euler", Pick<float, float, float>(&Euler),
              Doc("x, y, z", "Turns about z, then x, then y, in degrees"))
      .Static("Euler", Pick<Vector3>(&Euler),
              Doc("euler", "Turns about z, then x, then y, in degrees"))
      .Static("AngleAxis", &AngleAxis,
              Doc("angle, axis", "A turn of degrees about axis; the identity for a zero axis"))
      .Static("LookRotation", &LookRotation, Defaults(kUp),
              Doc("forward, upwards",
                  "Takes +z to forward, +y as near upwards as can be; the identity for zero"))
      .Static("FromToRotation", &FromToRotation,
              Doc("from, to", "The shortest turn from one direction to the other"))
      .Static("Inverse", Pick<Quaternion>(&Inverse), Doc("rotation", "The turn back"))
      .Static("Angle", Pick<Quaternion, Quaternion>(&Angle),
              Doc("a, b", "The angle between them, in degrees"))
      .Static(
          "Lerp", [](Quaternion from, Quaternion to, float t) { return Lerp(from, to, t); },
          Doc("from, to, t", "Part by part the short way round, normalised; t clamped to [0, 1]"))
      .Static("Slerp", Pick<Quaternion, Quaternion, float>(&Slerp),
              Doc("from, to, t", "Evenly the short way round; t clamped to [0, 1]"))
      .Operator(
          Op::kMultiply, [](Quaternion a, Quaternion b) { return a * b; },
          Doc("a, b", "b's turn, then a's"))
      .Operator(
          Op::kMultiply, [](Quaternion rotation, Vector3 v) { return rotation * v; },
          Doc("rotation, point", "The point turned"))
      .Operator(Op::kEqual, Pick<Quaternion, Quaternion>(&Approximately),
                Doc("a, b", "Whether their dot product exceeds 0.999999"))
      .Method(
          "ToString", [](const Quaternion& q) { return Quadruple(q.x, q.y, q.z, q.w); },
          Doc("\"(x, y, z, w)\""));
}

SCRIPT_BINDINGS(Color) {
  // Leaving out a makes the colour opaque, but leaving out everything does not: Color(0, 0, 0) is
  // opaque black, while Color() has all parts 0 and equals clear. Multiply has a third form here,
  // colour by colour, told from the scaling ones by its operand types. Nothing clamps the sums, so
  // white + white has channels of 2. Equality is exact, so a colour that came out of arithmetic
  // may differ from a constant that looks the same.
  BindArithmetic(
      bind.ValueClass<Color>("Engine.Color")
          .Constructor<float, float, float, float>(
              Defaults(1), Doc("r, g, b, a", "Channels from 0 to 1, not clamped"))
          .Field("r", &Color::r, Doc("Red, from 0 to 1"))
          .Field("g", &Color::g, Doc("Green, from 0 to 1"))
          .Field("b", &Color::b, Doc("Blue, from 0 to 1"))
          .Field("a", &Color::a, Doc("Opacity, from 0 (transparent) to 1"))
          .Const("white", kWhite, Doc("(1, 1, 1, 1)"))
          .Const("black", kBlack, Doc("(0, 0, 0, 1)"))
          .Const("clear", kClear, Doc("(0, 0, 0, 0)"))
          .Const("gray", Color(0.5f, 0.5f, 0.5f), Doc("(0.5, 0.5, 0.5, 1)"))
          .Const("red", Color(1, 0, 0), Doc("(1, 0, 0, 1)"))
          .Const("green", Color(0, 1, 0), Doc("(0, 1, 0, 1)"))
          .Const("blue", Color(0, 0, 1), Doc("(0, 0, 1, 1)"))
          .Const("yellow", Color(1, 1, 0), Doc("(1, 1, 0, 1)"))
          .Static("FromHex", &ColorFromHex,
                  Doc("text",
                      "From \"#rgb\", \"#rgba\", \"#rrggbb\" or "
                      "\"#rrggbbaa\"; an error otherwise"))
          .Method("WithAlpha", &Color::WithAlpha, Doc("alpha", "The same colour with that opacity"))
          .Operator(
              Op::kMultiply, [](Color a, Color b) { return a * b; },
              Doc("a, b", "Channel by channel"))
          .Operator(
              Op::kEqual, [](Color a, Color b) { return a == b; },
              Doc("a, b", "Whether every channel is exactly equal"))
          .Method(
              "ToString", [](Color c) { return Quadruple(c.r, c.g, c.b, c.a); },
              Doc("\"(r, g, b, a)\"")));
}

SCRIPT_BINDINGS(Rect) {
  // The max edges are outside so that neighbouring rectangles never both claim a point on their
  // shared edge: Rect(0, 0, 10, 5) contains (0, 0) but not (10, 2). The edges, corners, size and
  // center are derived and have no setter here; a script moves the right edge by changing width.
  bind.ValueClass<Rect>("Engine.Rect")
      .Constructor<>(Doc("All 0"))
      .Factory(
          [](float x, float y, float w, float h) {
            // The braces fill the members in the order they are declared, so the arguments have to
            // follow that order: corner first, then size.
            return Rect{x, y, w, h};
          },
          Doc("x, y, width, height", "From its lowest corner and its size"))
      .Field("x", &Rect::x, Doc("The lowest x"))
      .Field("y", &Rect::y, Doc("The lowest y"))
      .Field("width", &Rect::width, Doc("The extent along x"))
      .Field("height", &Rect::height, Doc("The extent along y"))
      .Property("xMax", &Rect::x_max, Doc("x + width"))
      .Property("yMax", &Rect::y_max, Doc("y + height"))
      .Property("min", &Rect::min, Doc("The corner of the lowest coordinates, (x, y)"))
      .Property("max", &Rect::max, Doc("The corner of the highest coordinates, (xMax, yMax)"))
      .Property("size", &Rect::size, Doc("(width, height)"))
      .Property("center", &Rect::center, Doc("The middle point"))
      .Method("Contains", &Rect::Contains,
              Doc("point", "Whether the point is inside; the max edges are outside"))
      .Operator(
          Op::kEqual, [](Rect a, Rect b) { return a == b; },
          Doc("a, b", "Whether all four are equal"))
      .Method(
          "ToString", [](Rect r) { return Quadruple(r.x, r.y, r.width, r.height); },
          Doc("\"(x, y, width, height)\""));
}

SCRIPT_BINDINGS(Mathf) {
  // Statics has no C++ type behind it; the entries are free functions and constants. Repeat
  // handles negative values by wrapping upward: Repeat(7.5, 3) is 1.5 and Repeat(-1, 3) is 2. Lerp
  // needs the lambda with float parameters because the same name also serves vectors, colours and
  // quaternions.
  bind.Statics("Engine.Mathf")
      .Const("Deg2Rad", kDeg2Rad, Doc("Radians in a degree"))
      .Const("Rad2Deg", kRad2Deg, Doc("Degrees in a radian"))
      .Static("Clamp", &Clamp, Doc("value, min, max", "value held within [min, max]"))
      .Static("Clamp01", &Clamp01, Doc("value", "value held within [0, 1]"))
      .Static("Repeat", &Repeat,
              Doc("t, length", "t wrapped into [0, length]: t minus whole lengths"))
      .Static(
          "Lerp", [](float from, float to, float t) { return Lerp(from, to, t); },
          Doc("from, to, t", "from + (to - from) × t, with t clamped to [0, 1]"));
}

}  // namespace engine
