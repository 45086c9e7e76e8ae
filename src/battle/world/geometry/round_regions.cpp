/*
 * Tests points against discs, sectors and rings by comparing squared distances, which avoids a
 * root. The sector adds an angle check to the disc test, while the ring compares with its own two
 * radii and leaves the inherited one unset.
 */
#include "battle/world/geometry/round_regions.h"

namespace tz {
namespace {

FixedNum Square(FixedNum value) { return value * value; }

// An angle of 90 reaches 45 degrees to either side; an offset at exactly 45 is outside.
bool IsInOpening(FixedVec2 offset, FixedVec2 header, FixedNum angle) {
  return angle == CCricleRegion::kUnset || FixedVec2::Angle(offset, header) < angle / 2;
}

}  // namespace

bool CCricleRegion::IsInRegion(FixedVec2 center, FixedVec2, FixedVec2 point,
                               FixedNum extand) const {
  return point == center || radius_ == kUnset ||
         (point - center).sqr_magnitude() < Square(radius_ + extand);
}

bool CSectorRegion::IsInRegion(FixedVec2 center, FixedVec2 header, FixedVec2 point,
                               FixedNum extand) const {
  // The centre is answered first because its zero offset has no direction to compare.
  return point == center || (CCricleRegion::IsInRegion(center, header, point, extand) &&
                             IsInOpening(point - center, header, angle_));
}

bool CRingSectorRegion::IsInRegion(FixedVec2 center, FixedVec2 header, FixedVec2 point,
                                   FixedNum extand) const {
  const FixedNum distance_squared = (point - center).sqr_magnitude();
  return distance_squared >= Square(min_radius_ - extand) &&
         distance_squared <= Square(max_radius_ + extand) &&
         IsInOpening(point - center, header, angle_);
}

}  // namespace tz
