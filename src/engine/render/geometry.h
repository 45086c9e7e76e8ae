#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix.h"

namespace engine {

struct MeshVertex {
  Vector3 position;
  Vector3 normal = kUp;
  Vector2 uv;
  Color color = kWhite;
};

// Triangles. Seen from the front, their corners run clockwise.
struct Geometry {
  // Corners in the order bottom left, top left, top right, bottom right.
  void AddQuad(const std::array<MeshVertex, 4>& corners);
  void Clear();

  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
};

struct BoundingSphere {
  BoundingSphere Transformed(const Matrix4& matrix) const;

  Vector3 center;
  float radius = 0;
};

// Around the places that `position_of` gives for the items.
template <class Items, class PositionOf>
BoundingSphere SphereAround(const Items& items, PositionOf position_of) {
  if (items.empty()) return {};
  Vector3 min = position_of(items.front()), max = min;
  for (const auto& item : items) {
    const Vector3 position = position_of(item);
    for (int axis = 0; axis < 3; ++axis) {
      min[axis] = std::fmin(min[axis], position[axis]);
      max[axis] = std::fmax(max[axis], position[axis]);
    }
  }
  return {(min + max) / 2.0f, Distance(min, max) / 2};
}

// The space that a camera sees.
class Frustum {
 public:
  explicit Frustum(const Matrix4& world_to_clip);

  bool Touches(const BoundingSphere& sphere) const;  // never one that is not a number

 private:
  std::array<Vector4, 6> planes_;  // unit normals point inward
};

}  // namespace engine
