/*
 * Tests points against polygons and rectangles and draws their outlines. A polygon is used as
 * stored and tested by counting edge crossings. A rectangle is first placed for the given centre
 * and heading, then tested as four triangles that meet at its centre. The placed corners live in
 * mutable members that tests and draws overwrite, so even const calls on one RectRegion affect
 * each other.
 */
#include "battle/world/geometry/polygon_regions.h"

#include <span>

#include "battle/world/geometry/utils_v2.h"
#include "battle/world/world_host.h"

namespace tz {
namespace {

void DrawOutline(std::span<const FixedVec2> corners, FixedNum height) {
  for (size_t i = 0; i < corners.size(); ++i) {
    const FixedVec2 start = corners[i];
    const FixedVec2 end = corners[(i + 1) % corners.size()];
    // The plane's y becomes the world's z, because the world's y is the height.
    WorldHost::Get().draw_line({start.x, height, start.y}, {end.x, height, end.y}, {});
  }
}

}  // namespace

// Solves point = a + u * ac + v * ab. For a (0, 0), b (0, 2), c (2, 0) and point (1, 1), u and v
// are both 0.5; their sum is 1, so the point on the slanted edge is inside.
bool RegionUtility::IsInTriangle(FixedVec2 a, FixedVec2 b, FixedVec2 c, FixedVec2 point) {
  const FixedVec2 ac = c - a;
  const FixedVec2 ab = b - a;
  const FixedNum ac_ac = FixedVec2::Dot(ac, ac);
  const FixedNum ac_ab = FixedVec2::Dot(ac, ab);
  const FixedNum ab_ab = FixedVec2::Dot(ab, ab);
  const FixedNum ac_ap = FixedVec2::Dot(ac, point - a);
  const FixedNum ab_ap = FixedVec2::Dot(ab, point - a);
  const FixedNum inverse = 1 / (ac_ac * ab_ab - ac_ab * ac_ab);
  const FixedNum u = (ab_ab * ac_ap - ac_ab * ab_ap) * inverse;
  const FixedNum v = (ac_ac * ab_ap - ac_ab * ac_ap) * inverse;
  return u >= 0 && u <= 1 && v >= 0 && v <= 1 && u + v <= 1;
}

bool PolygonRegion::IsInRegion(FixedVec2, FixedVec2, FixedVec2 point) const {
  if (vertices_.size() < 3) return false;
  bool inside = false;
  for (size_t i = 0; i < vertices_.size(); ++i) {
    const FixedVec2 start = vertices_[i];
    const FixedVec2 end = VertexAfter(i);
    // An end level with the point counts as below it, so a corner shared by a rising pair of edges
    // is crossed once. Level edges are skipped, which also keeps the division below from a zero
    // divisor.
    if ((start.y <= point.y) == (end.y <= point.y)) continue;
    const FixedNum crossing = (point.y - start.y) * (end.x - start.x) / (end.y - start.y) + start.x;
    if (crossing > point.x) inside = !inside;
  }
  return inside;
}

void PolygonRegion::DrawRegion(const TzMapObj*, FixedVec2, FixedVec2, FixedNum) const {
  DrawOutline(vertices_, 0);
}

void RectRegion::InitRect(FixedVec2 center) const {
  constexpr FixedNum kHalf = FixedNum(1) / 2;
  const FixedNum x = length_ * kHalf;
  const FixedNum y = width_ * kHalf;
  center_ = center;
  // Length 4 and width 2 give corners at x ±2 and y ±1: before the turn the heading is +y.
  corners_ = {{{-x, -y}, {-x, y}, {x, y}, {x, -y}}};
  for (FixedVec2& corner : corners_) corner += center;
}

void RectRegion::MatrixTransform(FixedVec2& position, FixedNum angle) const {
  // The rotation answers an offset from the centre, so the centre is added back.
  position = center_ + UtilsV2Rotate::ClockWise(position, center_, angle);
}

void RectRegion::Place(FixedVec2 center, FixedVec2 header) const {
  const FixedNum unsigned_turn = FixedVec2::Angle({0, 1}, header);
  // The sign comes from the side the heading lies on: (1, 0) turns the corners by 90 degrees, (-1,
  // 0) by -90.
  const FixedNum turn = header.x < 0 ? -unsigned_turn : unsigned_turn;
  // This must come before the turn, which reads the centre set here.
  InitRect(center);
  for (FixedVec2& corner : corners_) MatrixTransform(corner, turn);
}

bool RectRegion::IsInRect(FixedVec2 point) const {
  for (size_t i = 0; i < corners_.size(); ++i) {
    const FixedVec2 next = corners_[(i + 1) % corners_.size()];
    if (RegionUtility::IsInTriangle(center_, corners_[i], next, point)) return true;
  }
  return false;
}

bool RectRegion::IsInRegion(FixedVec2 center, FixedVec2 header, FixedVec2 point) const {
  Place(center, header);
  return IsInRect(point);
}

void RectRegion::DrawRegion(const TzMapObj*, FixedVec2 center, FixedVec2 header,
                            FixedNum height) const {
  Place(center, header);
  DrawOutline(corners_, height);
}

}  // namespace tz
