/*
 * Works out the outline of a fan that obstacle squares cut back, and writes it into a mesh. Update
 * sends a ray from the centre to each point of the rim, shortens it at the nearest square and
 * moves the stored vertex towards the result. Fill only reads those vertices, so an Update has to
 * come before it.
 */
#include "battle/models/skill_area/sector_shape.h"

#include <optional>

#include "engine/device/time.h"
#include "engine/render/mesh.h"
#include "engine/scene/transform.h"

namespace tz {
namespace {

using engine::Vector2;
using engine::Vector3;

// Per second: a frame of 1/60 s covers half of the way that is left.
constexpr float kBlendRate = 30;

struct Segment {
  Vector2 from, to;
};

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Parallel segments never meet.
std::optional<Vector2> MeetingPoint(Segment ray, Segment edge) {
  const Vector2 along_ray = ray.to - ray.from;
  const Vector2 along_edge = edge.to - edge.from;
  const float scale = Cross(along_ray, along_edge);
  if (scale == 0) return std::nullopt;

  // Each is a fraction of its segment, times `scale`.
  const float on_edge = Cross(along_ray, ray.from - edge.from);
  const float on_ray = Cross(along_edge, ray.from - edge.from);
  for (const float part : {on_edge, on_ray}) {
    // A fraction from 0 to 1 has the sign of `scale` and is no larger, which needs no division.
    // With a scale of 4, a part of 3 passes as 0.75, while -1 and 5 miss the segment.
    if ((part < 0) == (scale > 0) || std::abs(part) > std::abs(scale)) return std::nullopt;
  }
  return ray.from + along_ray * (on_ray / scale);
}

std::array<Segment, 4> EdgesOf(Vector3 obstacle) {
  // The corner (2000, 3000) stands for the square from (2, 3) to (3, 4).
  const Vector2 low = Vector2(obstacle) / 1000.0f;
  const Vector2 high = (Vector2(obstacle) + 1000.0f) / 1000.0f;
  return {{{low, {low.x, high.y}},
           {{high.x, low.y}, high},
           {{low.x, high.y}, high},
           {low, {high.x, low.y}}}};
}

// Where the ray first meets an obstacle within `reach`, or else its end.
Vector2 Cut(Segment ray, float reach, std::span<const Vector3> obstacles) {
  Vector2 end = ray.to;
  for (const Vector3& obstacle : obstacles) {
    for (const Segment& edge : EdgesOf(obstacle)) {
      const std::optional<Vector2> point = MeetingPoint(ray, edge);
      if (!point || !(engine::Distance(ray.from, *point) < reach)) continue;
      // Shrinking the reach lets the nearest hit win, whatever the order of the obstacles.
      reach = engine::Distance(ray.from, *point);
      end = *point;
    }
  }
  return end;
}

}  // namespace

void SectorShape::Update(const engine::Transform& owner, float radius, float degrees,
                         std::span<const Vector3> obstacles) {
  const float blend = kBlendRate * engine::Time::delta_time();
  const auto approach = [&](Vector3& vertex, Vector3 point) {
    const Vector3 target = owner.InverseTransformPoint(point);
    // The first update has nothing to blend from and jumps to the target. So does a vertex that is
    // not finite, as blending would never bring it back.
    const bool known = drawn_ && std::isfinite(engine::SqrMagnitude(vertex));
    vertex = known ? engine::Lerp(vertex, target, blend) : target;
  };

  const Vector3 center = owner.local_position();
  approach(vertices_[0], center);
  for (int i = 0; i <= kSlices; ++i) {
    // Spreads the rays evenly about the forward: 60 degrees give steps of 3, from -30 to 30.
    const engine::Quaternion turn =
        engine::AngleAxis(degrees / kSlices * i - degrees / 2, engine::kUp);
    const Vector3 rim = center + turn * owner.forward() * radius;
    const Vector2 end = Cut({{center.x, center.z}, {rim.x, rim.z}}, radius, obstacles);
    approach(vertices_[i + 1], {end.x, rim.y, end.y});
  }
  drawn_ = true;
}

void SectorShape::Fill(engine::Mesh& mesh, float radius) const {
  std::array<int, 3 * kSlices> triangles{};
  // Index 0 of each triple stays 0, the centre. The first slice is 0, 1, 2 and the last 0, 20, 21.
  for (int slice = 0; slice < kSlices; ++slice) {
    triangles[3 * slice + 1] = slice + 1;
    triangles[3 * slice + 2] = slice + 2;
  }
  std::array<Vector2, kVertices> uvs;
  for (int i = 0; i < kVertices; ++i) {
    // The centre maps to the middle of the texture and the full radius to its border, so a cut
    // trims the picture instead of squeezing it. A radius of 0 puts every vertex at the middle.
    const Vector2 offset =
        radius == 0 ? Vector2() : Vector2(vertices_[i].x, vertices_[i].z) / radius;
    uvs[i] = offset * 0.5f + 0.5f;
  }
  mesh.SetVertices(vertices_);
  mesh.SetTriangles(triangles);
  mesh.SetUvs(uvs);
}

}  // namespace tz
