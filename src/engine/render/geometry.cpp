/*
 * Builds quads, and tests bounding spheres against the view so that what lies outside can be told
 * apart cheaply.
 */
#include "engine/render/geometry.h"

#include <algorithm>

namespace engine {

void Geometry::AddQuad(const std::array<MeshVertex, 4>& corners) {
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  // Two triangles share the diagonal from first to third corner. With 8 vertices present, the
  // indices are 8, 9, 10 and 10, 11, 8.
  indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Geometry::Clear() {
  vertices.clear();
  indices.clear();
}

BoundingSphere BoundingSphere::Transformed(const Matrix4& matrix) const {
  // The longest axis decides: a scale of (1, 3, 2) triples the radius. Squares are compared so
  // that one root is enough.
  const float stretch =
      std::max({SqrMagnitude(Vector3(matrix[0])), SqrMagnitude(Vector3(matrix[1])),
                SqrMagnitude(Vector3(matrix[2]))});
  return {MultiplyPoint(matrix, center), radius * std::sqrt(stretch)};
}

Frustum::Frustum(const Matrix4& m) {
  // Clip space keeps -w <= x <= w, and likewise y and z. Each bound is the sum or difference of
  // the last row and another, which makes a plane in world space.
  const auto row = [&](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
  planes_ = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
             row(3) - row(1), row(3) + row(2), row(3) - row(2)};
  for (Vector4& plane : planes_) {
    // A very distant far plane degenerates, and then excludes nothing.
    const float length = Magnitude(Vector3(plane));
    // Unit normals let Touches compare plain distances with the radius.
    plane = length == 0 ? Vector4() : plane / length;
  }
}

bool Frustum::Touches(const BoundingSphere& sphere) const {
  return std::ranges::all_of(planes_, [&](Vector4 plane) {
    return Dot(Vector3(plane), sphere.center) + plane.w >= -sphere.radius;
  });
}

}  // namespace engine
