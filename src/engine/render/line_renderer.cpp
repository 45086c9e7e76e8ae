/*
 * Draws a line as a flat ribbon that turns its broad side to the camera. Points are kept as they
 * were set, in world or local space, and go through ToWorld whenever geometry or bounds are
 * needed. The ribbon depends on the camera, so its geometry is appended for one camera at a time,
 * while the bounds hold for any view.
 */
#include "engine/render/line_renderer.h"

#include "base/error.h"
#include "engine/object/type_builder.h"
#include "engine/render/camera.h"

namespace engine {

ENGINE_TYPE(LineRenderer, "Engine.LineRenderer") {
  type.Field<&LineRenderer::positions_>("positions");
  type.Field<&LineRenderer::use_world_space_>("useWorldSpace");
  type.Field<&LineRenderer::start_width_>("startWidth");
  type.Field<&LineRenderer::end_width_>("endWidth");
  type.Field<&LineRenderer::start_color_>("startColor");
  type.Field<&LineRenderer::end_color_>("endColor");
}

void LineRenderer::set_position_count(int count) {
  if (count < 0 || count > kMaxPositions) {
    base::Throw("a line cannot have {} points: at most {}", count, kMaxPositions);
  }
  // Points below the new count keep their places.
  positions_.resize(static_cast<size_t>(count));
}

Vector3 LineRenderer::GetPosition(int index) const {
  CheckIndex(index);
  return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  CheckIndex(index);
  positions_[static_cast<size_t>(index)] = position;
}

void LineRenderer::CheckIndex(int index) const {
  if (index < 0 || index >= position_count()) {
    base::Throw("the line \"{}\" has {} points, and no point {}", name(), position_count(), index);
  }
}

Vector3 LineRenderer::ToWorld(Vector3 position) const {
  return use_world_space_ ? position : transform().TransformPoint(position);
}

void LineRenderer::AppendGeometry(const Camera& camera, Geometry& geometry) const {
  // A single point has no direction, and `last` would be 0 in the division for u.
  if (positions_.size() < 2) return;
  const size_t last = positions_.size() - 1;
  const Vector3 eye = camera.transform().position();
  for (size_t i = 0; i <= last; ++i) {
    const Vector3 point = ToWorld(positions_[i]);
    // The sum of the directions in and out gives an inner point a mitre-like average. At the ends
    // the index stops at the point itself, so one direction is zero and the other decides;
    // Normalized has to give zero for a zero vector.
    const Vector3 along = Normalized(point - ToWorld(positions_[i == 0 ? 0 : i - 1])) +
                          Normalized(ToWorld(positions_[std::min(i + 1, last)]) - point);
    // Orthographic sight lines are parallel, while in perspective they differ from point to point.
    const Vector3 sight = camera.orthographic() ? camera.transform().forward() : point - eye;
    const float u = static_cast<float>(i) / static_cast<float>(last);
    // At right angles to both the sight and the line. A width of 0.2 puts the two vertices 0.1 to
    // either side.
    const Vector3 side =
        Normalized(Cross(sight, along)) * Lerp(start_width_, end_width(), u) / 2.0f;
    const Color color = Lerp(start_color_, end_color_, u);

    const auto low = static_cast<uint32_t>(geometry.vertices.size());
    geometry.vertices.push_back({point - side, kUp, {u, 0}, color});
    geometry.vertices.push_back({point + side, kUp, {u, 1}, color});
    if (i < last) {
      // Refers to low + 2 and low + 3, which the next round adds, so the last point must not do
      // this. Looking along +z at a line along +x, `side` is +y and the corners run clockwise.
      geometry.indices.insert(geometry.indices.end(),
                              {low, low + 1, low + 3, low + 3, low + 2, low});
    }
  }
}

BoundingSphere LineRenderer::bounds() const {
  BoundingSphere sphere = SphereAround(positions_, [this](Vector3 p) { return ToWorld(p); });
  // The sphere encloses the bare points, so half the greater width is added for the ribbon's
  // edges.
  sphere.radius += std::max(std::abs(start_width_), std::abs(end_width())) / 2;
  return sphere;
}

}  // namespace engine
