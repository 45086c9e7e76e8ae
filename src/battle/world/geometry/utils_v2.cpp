/*
 * Rotates offsets on the plane and turns a move into a slide of equal length along a line or a
 * circle's tangent.
 */
#include "battle/world/geometry/utils_v2.h"

namespace tz {
namespace {

bool IsBetween(FixedNum value, FixedNum a, FixedNum b) {
  return value >= FixedMath::Min(a, b) && value <= FixedMath::Max(a, b);
}

}  // namespace

FixedVec2 UtilsV2Rotate::ClockWise(FixedVec2 header, FixedNum angle) {
  const FixedNum sin = FixedMath::Sin(angle * FixedMath::kDeg2Rad);
  const FixedNum cos = FixedMath::Cos(angle * FixedMath::kDeg2Rad);
  // At 90 degrees sin is 1 and cos is 0, so (0, 1) becomes (1, 0).
  return {header.x * cos + header.y * sin, -header.x * sin + header.y * cos};
}

FixedVec2 UtilsV2Rotate::AntiClockWise(FixedVec2 header, FixedNum angle) {
  const FixedNum radians = angle * FixedMath::kDeg2Rad;
  return Rotate(header, FixedMath::Sin(radians), FixedMath::Cos(radians));
}

bool UtilsV2Linear::OnSegment(FixedVec2 start, FixedVec2 end, FixedVec2 point) {
  return IsBetween(point.x, start.x, end.x) && IsBetween(point.y, start.y, end.y);
}

FixedVec2 UtilsV2Linear::GetEnterHeader(FixedVec2 from, FixedVec2 to, FixedVec2 header) {
  const FixedVec2 along = header.normalized();
  // Both vectors are reversed, so this is the angle between move and header. A move of (3, 4)
  // along header (1, 0) becomes (5, 0).
  return (FixedVec2::Angle(from - to, -header) <= 90 ? along : -along) *
         FixedVec2::Distance(from, to);
}

FixedVec2 UtilsV2Linear::GetCircleEnterHeader(FixedVec2 from, FixedVec2 to, FixedVec2 center) {
  // This turns the offset from the centre to `from`, which makes it perpendicular to the radius.
  const FixedVec2 tangent = UtilsV2Rotate::ClockWise(from, center, 90);
  const bool moves_against = FixedVec2::Angle(from - to, tangent) <= 90;
  return (moves_against ? -tangent : tangent).normalized() * FixedVec2::Distance(from, to);
}

}  // namespace tz
