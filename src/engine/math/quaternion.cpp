/*
 * Converts rotations to and from angles in degrees, axes and directions, and compares and blends
 * them. Vectors without a usable direction are caught by comparing the normalized result with
 * zero.
 */
#include "engine/math/quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

float ToFullCircle(float radians) {
  const float degrees = radians * kRad2Deg;
  // A rounding error just below zero reads as 0, not as 360.
  return degrees < -1e-4f ? degrees + 360 : std::fmax(degrees, 0.0f);
}

}  // namespace

Quaternion AngleAxis(float degrees, Vector3 axis) {
  axis = Normalized(axis);
  return axis == Vector3() ? Quaternion() : glm::angleAxis(degrees * kDeg2Rad, axis);
}

Quaternion Euler(Vector3 degrees) {
  const Vector3 radians = degrees * kDeg2Rad;
  // The rightmost factor acts first: z, then x, then y. EulerAngles takes the rotation apart in
  // the same order.
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vector3 EulerAngles(Quaternion rotation) {
  const glm::mat3 axes = glm::mat3_cast(Normalized(rotation));
  // The horizontal length of the turned forward axis. It is never negative, so x stays within 90
  // degrees of level; -30 reads as 330.
  const float level = std::hypot(axes[2].x, axes[2].z);
  const float x = ToFullCircle(std::atan2(-axes[2].y, level));
  // Looking straight up or down, y and z turn about one axis; y takes all of it.
  if (level < 1e-4f) return {x, ToFullCircle(std::atan2(-axes[0].z, axes[0].x)), 0};
  return {x, ToFullCircle(std::atan2(axes[2].x, axes[2].z)),
          ToFullCircle(std::atan2(axes[0].y, axes[1].y))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  forward = Normalized(forward);
  if (forward == Vector3()) return {};
  const Vector3 right = Normalized(Cross(up, forward));
  // With `up` along `forward` there is no right axis, so the shortest turn is taken.
  if (right == Vector3()) return FromToRotation(kForward, forward);
  return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const Vector3 axis = Normalized(Cross(from, to));
  // Opposite vectors have no cross product, and any perpendicular axis serves for the half turn.
  return AngleAxis(Angle(from, to), axis == Vector3() ? Perpendicular(from) : axis);
}

// The conjugate is the inverse only for a rotation of unit length.
Quaternion Inverse(Quaternion rotation) { return glm::conjugate(rotation); }

Quaternion Normalized(Quaternion rotation) { return glm::normalize(rotation); }

float Angle(Quaternion a, Quaternion b) {
  // q and -q are the same rotation, hence the absolute value; the clamp keeps rounding above 1
  // from making acos NaN.
  return 2 * std::acos(Clamp01(std::abs(glm::dot(a, b)))) * kRad2Deg;
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
  // Flipping the sign keeps the rotation but blends along the shorter way.
  return Normalized(LerpUnclamped(from, glm::dot(from, to) < 0 ? -to : to, Clamp01(t)));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
  return Normalized(glm::slerp(from, to, Clamp01(t)));
}

bool Approximately(Quaternion a, Quaternion b) { return glm::dot(a, b) > 0.999999f; }

}  // namespace engine
