#pragma once

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>

#include "engine/math/mathf.h"

// +x is right, +y up and +z forward. Vectors start as zero; operator== is exact.
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kForward{0, 0, 1};

inline float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vector3 Cross(Vector3 a, Vector3 b);

inline float SqrMagnitude(Vector2 v) { return Dot(v, v); }
inline float SqrMagnitude(Vector3 v) { return Dot(v, v); }
inline float Magnitude(Vector2 v) { return std::sqrt(Dot(v, v)); }
inline float Magnitude(Vector3 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vector2 a, Vector2 b) { return Magnitude(a - b); }
inline float Distance(Vector3 a, Vector3 b) { return Magnitude(a - b); }

// Zero for a vector no longer than 1e-5.
Vector2 Normalized(Vector2 v);
Vector3 Normalized(Vector3 v);

// The engine's equality: the squared length of the difference is below 1e-10.
inline bool Approximately(Vector2 a, Vector2 b) { return SqrMagnitude(a - b) < 1e-10f; }
inline bool Approximately(Vector3 a, Vector3 b) { return SqrMagnitude(a - b) < 1e-10f; }

// Unsigned, in degrees; 0 when either is zero.
float Angle(Vector2 a, Vector2 b);
float Angle(Vector3 a, Vector3 b);

// Turns the direction evenly and interpolates the length; `t` is clamped to [0, 1].
Vector3 Slerp(Vector3 from, Vector3 to, float t);

// Some unit vector at right angles to the unit vector `v`.
Vector3 Perpendicular(Vector3 v);

}  // namespace engine
