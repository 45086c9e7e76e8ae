/*
 * Builds shapes of unit size around the origin, then stretches and moves them to the box asked
 * for. Flat sides come from AddFace and round ones from AddTurned, which sweeps an outline around
 * the vertical axis. Both append to the geometry they are given, so a shape can consist of several
 * pieces.
 */
#include "engine/render/mesh_shapes.h"

namespace engine {
namespace {

constexpr int kSegments = 16;
constexpr int kRings = 10;

// A square of side 1, `offset` from the origin along its normal.
void AddFace(Geometry& geometry, Vector3 normal, Vector3 up, float offset) {
  // `up` must be perpendicular to the normal. For a normal of -z and an up of +y, right is +x, so
  // u runs from left to right for a viewer in front.
  const Vector3 right = Cross(normal, up);
  const auto corner = [&](float u, float v) {
    return MeshVertex{normal * offset + right * (u - 0.5f) + up * (v - 0.5f), normal, {u, v}};
  };
  geometry.AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

// A point of an outline that is turned about the vertical: x is the distance from the axis.
struct OutlinePoint {
  Vector2 position;
  Vector2 normal;
};

void AddTurned(Geometry& geometry, const std::vector<OutlinePoint>& bottom_to_top) {
  const auto first = static_cast<uint32_t>(geometry.vertices.size());
  for (const OutlinePoint& point : bottom_to_top) {
    // The ring ends where it began, with u = 1 in place of 0, or the last segment would run the
    // texture backwards. That makes 17 vertices a ring.
    for (int segment = 0; segment <= kSegments; ++segment) {
      const float u = static_cast<float>(segment) / kSegments;
      const Vector3 outward(-std::sin(u * 2 * kPi), 0, std::cos(u * 2 * kPi));
      geometry.vertices.push_back({outward * point.position.x + kUp * point.position.y,
                                   outward * point.normal.x + kUp * point.normal.y,
                                   {u, point.position.y + 0.5f}});
    }
  }
  for (uint32_t ring = 0; ring + 1 < bottom_to_top.size(); ++ring) {
    for (uint32_t segment = 0; segment < kSegments; ++segment) {
      // For the first segment of an empty geometry, low is 0 and high is 17, and the triangles are
      // 0, 17, 18 and 18, 1, 0.
      const uint32_t low = first + ring * (kSegments + 1) + segment;
      const uint32_t high = low + kSegments + 1;
      geometry.indices.insert(geometry.indices.end(),
                              {low, high, high + 1, high + 1, low + 1, low});
    }
  }
}

void AddSphere(Geometry& geometry) {
  std::vector<OutlinePoint> outline;
  for (int ring = 0; ring <= kRings; ++ring) {
    const float angle = kPi * static_cast<float>(ring) / kRings;
    const Vector2 normal(std::sin(angle), -std::cos(angle));
    outline.push_back({normal / 2.0f, normal});
  }
  AddTurned(geometry, outline);
}

void AddCylinder(Geometry& geometry) {
  // The outline runs from the bottom's centre to the rim, up the side and in to the top's centre,
  // so triangles face outward. Separate sweeps give each rim vertices for lid and side, which
  // keeps the edge sharp.
  AddTurned(geometry, {{{0, -0.5f}, {0, -1}}, {{0.5f, -0.5f}, {0, -1}}});
  AddTurned(geometry, {{{0.5f, -0.5f}, {1, 0}}, {{0.5f, 0.5f}, {1, 0}}});
  AddTurned(geometry, {{{0.5f, 0.5f}, {0, 1}}, {{0, 0.5f}, {0, 1}}});
}

void AddBox(Geometry& geometry) {
  for (const Vector3& side : {-kForward, kRight, kForward, -kRight}) {
    AddFace(geometry, side, kUp, 0.5f);
  }
  // kUp is parallel to a lid's normal and would make AddFace's `right` zero.
  for (const Vector3& lid : {kUp, -kUp}) AddFace(geometry, lid, kForward, 0.5f);
}

}  // namespace

Geometry MakeShape(MeshShape shape, Vector3 size, Vector3 center) {
  Geometry geometry;
  if (shape == MeshShape::Box) AddBox(geometry);
  if (shape == MeshShape::Sphere) AddSphere(geometry);
  if (shape == MeshShape::Cylinder) AddCylinder(geometry);
  if (shape == MeshShape::Quad) AddFace(geometry, -kForward, kUp, 0);
  if (shape == MeshShape::Plane) AddFace(geometry, kUp, kForward, 0);

  // Normals stretch inversely to the shape.
  const Vector3 inverse_stretch(size.y * size.z, size.x * size.z, size.x * size.y);
  for (MeshVertex& vertex : geometry.vertices) {
    vertex.position = vertex.position * size + center;
    // The factors are 1 / size times the volume, which needs no division and so allows a flat
    // shape. A size of (2, 1, 1) gives (1, 2, 2).
    const Vector3 normal = vertex.normal * inverse_stretch;
    if (const float length = Magnitude(normal); length > 0) vertex.normal = normal / length;
  }
  return geometry;
}

}  // namespace engine
