#pragma once

#include <glm/ext/matrix_float4x4.hpp>

#include "engine/math/quaternion.h"

namespace engine {

// Column-major, applied to column vectors. Starts as the identity.
using Matrix4 = glm::mat4;

// Scales, then turns, then moves.
Matrix4 Trs(Vector3 position, Quaternion rotation, Vector3 scale);

// For matrices without perspective.
inline Vector3 MultiplyPoint(const Matrix4& m, Vector3 point) { return m * Vector4(point, 1); }
inline Vector3 MultiplyVector(const Matrix4& m, Vector3 vector) { return m * Vector4(vector, 0); }

Matrix4 Inverse(const Matrix4& m);

}  // namespace engine
