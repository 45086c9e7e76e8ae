#pragma once

#include <array>
#include <vector>

#include "battle/world/geometry/region.h"

namespace tz {

class RegionUtility {
 public:
  // Edges and corners are inside.
  static bool IsInTriangle(FixedVec2 a, FixedVec2 b, FixedVec2 c, FixedVec2 point);
};

// A polygon in map coordinates: centre and heading are ignored. Its bottom and left edges are
// inside, its top and right edges outside. It cannot be widened: that test always fails.
class PolygonRegion final : public IRegion {
 public:
  static constexpr FixedNum ABS_FLOAT_0 = FixedNum::FromFloat(0.0001f);  // a tolerance for callers

  explicit PolygonRegion(std::vector<FixedVec2> vertices) : vertices_(std::move(vertices)) {}

  bool IsInRegion(FixedVec2, FixedVec2, FixedVec2 point) const override;
  bool IsInRegion(FixedVec2, FixedVec2, FixedVec2, FixedNum) const override { return false; }
  void DrawRegion(const TzMapObj*, FixedVec2, FixedVec2, FixedNum) const override;

  static FixedNum GetTriangleSquar(FixedVec2 a, FixedVec2 b, FixedVec2 c) {
    return FixedMath::Abs(FixedVec2::Cross(b - a, c - b)) / 2;
  }
  static bool IsInTriangle(FixedVec2 a, FixedVec2 b, FixedVec2 c, FixedVec2 point) {
    return RegionUtility::IsInTriangle(a, b, c, point);
  }

 private:
  FixedVec2 VertexAfter(size_t index) const { return vertices_[(index + 1) % vertices_.size()]; }

  std::vector<FixedVec2> vertices_;
};

// A rectangle around the centre, `width` along the heading and `length` across it. A margin does
// not widen it.
class RectRegion final : public IRegion {
 public:
  RectRegion(FixedNum length, FixedNum width) : length_(length), width_(width) {}

  bool IsInRegion(FixedVec2 center, FixedVec2 header, FixedVec2 point) const override;
  bool IsInRegion(FixedVec2 center, FixedVec2 header, FixedVec2 point, FixedNum) const override {
    return IsInRegion(center, header, point);
  }
  void DrawRegion(const TzMapObj*, FixedVec2 center, FixedVec2 header,
                  FixedNum height) const override;

  // The steps of the test. The rectangle stays where the last of them, or the last test, put it.
  void InitRect(FixedVec2 center) const;  // unrotated
  // Turns a point clockwise about the centre, in degrees.
  void MatrixTransform(FixedVec2& position, FixedNum angle) const;
  bool IsInRect(FixedVec2 point) const;

  // Twice the signed area of the triangle.
  static FixedNum Multiply(FixedVec2 p0, FixedVec2 p1, FixedVec2 p2) {
    return FixedVec2::Cross(p1 - p0, p2 - p0);
  }

 private:
  void Place(FixedVec2 center, FixedVec2 header) const;

  FixedNum length_;
  FixedNum width_;
  mutable FixedVec2 center_;
  mutable std::array<FixedVec2, 4> corners_;
};

}  // namespace tz
