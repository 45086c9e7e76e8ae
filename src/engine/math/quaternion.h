#pragma once

#include <glm/ext/quaternion_float.hpp>

#include "engine/math/vector.h"

// Angles are in degrees. A positive turn about up takes +z toward +x. A Quaternion starts as the
// identity; mind that GLM's constructor takes (w, x, y, z).
namespace engine {

using Quaternion = glm::quat;

// The identity for a zero axis.
Quaternion AngleAxis(float degrees, Vector3 axis);

// Turns about z, then x, then y.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }

// Each in [0, 360).
Vector3 EulerAngles(Quaternion rotation);

// Takes +z to `forward`, with +y as near `up` as can be. The identity for a zero direction.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

// The shortest turn between two directions.
Quaternion FromToRotation(Vector3 from, Vector3 to);

Quaternion Inverse(Quaternion rotation);
Quaternion Normalized(Quaternion rotation);  // the identity for zero
float Angle(Quaternion a, Quaternion b);

// Both go the short way round and clamp `t` to [0, 1].
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);

// The engine's equality: the dot product exceeds 0.999999.
bool Approximately(Quaternion a, Quaternion b);

}  // namespace engine
