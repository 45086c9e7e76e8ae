#pragma once

#include "battle/world/geometry/region.h"

namespace tz {

// A disc without its rim. The centre is always inside.
class CCricleRegion : public IRegion {
 public:
  // As a radius it means unbounded; as an angle, the full circle.
  static constexpr FixedNum kUnset = -1;

  explicit CCricleRegion(FixedNum radius = kUnset) : radius_(radius) {}

  bool IsInRegion(FixedVec2 center, FixedVec2 header, FixedVec2 point) const final {
    return IsInRegion(center, header, point, 0);
  }
  bool IsInRegion(FixedVec2 center, FixedVec2 header, FixedVec2 point,
                  FixedNum extand) const override;

 private:
  FixedNum radius_;
};

// The part of the disc that opens by `angle` degrees around the heading, without its edges.
class CSectorRegion final : public CCricleRegion {
 public:
  CSectorRegion() = default;
  CSectorRegion(FixedNum radius, FixedNum angle) : CCricleRegion(radius), angle_(angle) {}

  using CCricleRegion::IsInRegion;
  bool IsInRegion(FixedVec2 center, FixedVec2 header, FixedVec2 point,
                  FixedNum extand) const override;

 private:
  FixedNum angle_ = kUnset;
};

// The part of a ring, both rims included, that opens by `angle` degrees around the heading.
class CRingSectorRegion final : public CCricleRegion {
 public:
  CRingSectorRegion(FixedNum min_radius, FixedNum max_radius, FixedNum angle = kUnset)
      : min_radius_(min_radius), max_radius_(max_radius), angle_(angle) {}

  using CCricleRegion::IsInRegion;
  bool IsInRegion(FixedVec2 center, FixedVec2 header, FixedVec2 point,
                  FixedNum extand) const override;

 private:
  FixedNum min_radius_;
  FixedNum max_radius_;
  FixedNum angle_;
};

}  // namespace tz
