#include "engine/math/vector.h"

#include <glm/geometric.hpp>

#include "engine/math/quaternion.h"

namespace engine {
namespace {
constexpr float kShortest = 1e-5f;
}

Vector3 Cross(Vector3 a, Vector3 b) { return glm::cross(a, b); }

Vector2 Normalized(Vector2 v) { return Vector2(Normalized(Vector3(v, 0))); }

Vector3 Normalized(Vector3 v) {
  const float length = Magnitude(v);
  return length > kShortest ? v / length : Vector3();
}

float Angle(Vector2 a, Vector2 b) { return Angle(Vector3(a, 0), Vector3(b, 0)); }

float Angle(Vector3 a, Vector3 b) {
  const float lengths = std::sqrt(SqrMagnitude(a) * SqrMagnitude(b));
  return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(a, b) / lengths, -1, 1)) * kRad2Deg;
}

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
  const Vector3 start = Normalized(from);
  const Vector3 end = Normalized(to);
  if (start == Vector3() || end == Vector3() || Approximately(start, end)) return Lerp(from, to, t);

  Vector3 axis = Normalized(Cross(start, end));
  if (axis == Vector3()) axis = Perpendicular(start);
  return AngleAxis(Angle(start, end) * Clamp01(t), axis) * start *
         Lerp(Magnitude(from), Magnitude(to), t);
}

Vector3 Perpendicular(Vector3 v) {
  return Normalized(Cross(v, std::abs(v.x) < 0.9f ? kRight : kForward));
}

}  // namespace engine
