/*
 * Builds and inverts transforms; Trs scales the rotation's columns directly and puts the position
 * in the last one.
 */
#include "engine/math/matrix.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

Matrix4 Trs(Vector3 position, Quaternion rotation, Vector3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0),
          Vector4(axes[2] * scale.z, 0), Vector4(position, 1)};
}

Matrix4 Inverse(const Matrix4& m) { return glm::inverse(m); }

}  // namespace engine
