/*
 * Decides whether a move crosses a one-sided segment or circle, and replaces the step of a move
 * that does. The segment tests rest on the sign of a cross product, the circle tests on whether
 * each end of the move is inside. The collision methods first run the matching test and leave the
 * step untouched when it fails, so callers can try one line after another with the same step.
 */
#include "battle/world/geometry/lines.h"

#include "battle/world/geometry/utils_v2.h"

namespace tz {
namespace {

// The sign of UtilsV2Linear::Cross on each side of a line.
enum class Side { Left = -1, On = 0, Right = 1 };

Side SideOf(FixedVec2 start, FixedVec2 end, FixedVec2 point) {
  const FixedNum cross = UtilsV2Linear::Cross(start, end, point);
  if (cross == 0) return Side::On;
  return cross < 0 ? Side::Left : Side::Right;
}

// Whether a move comes from `side` and ends on the segment or passes between its ends.
bool CrossesFrom(Side side, FixedVec2 start, FixedVec2 end, FixedVec2 from, FixedVec2 to) {
  const Side arrival = SideOf(start, end, to);
  // The move must start strictly on the given side: one that starts on the line itself does not
  // cross it, nor does one that ends on the side it came from.
  if (SideOf(start, end, from) != side || arrival == side) return false;
  if (arrival == Side::On) return UtilsV2Linear::OnSegment(start, end, to);
  // The segment's ends must lie on opposite sides of the move. For a segment from (0, 0) to (4,
  // 0), the move (1, -1) to (1, 1) separates the ends and the product is negative; (5, -1) to (5,
  // 1) has both on one side and misses. Passing exactly through an end gives 0 and does not count.
  return UtilsV2Linear::Cross(from, to, start) * UtilsV2Linear::Cross(from, to, end) < 0;
}

}  // namespace

bool SegmentLine::BeEnterLine(FixedVec2 center, FixedVec2 header, FixedVec2 from,
                              FixedVec2 step) const {
  return CrossesFrom(Side::Left, center, EndPoint(center, header), from, from + step);
}

bool SegmentLine::BeLeaveLine(FixedVec2 center, FixedVec2 header, FixedVec2 from,
                              FixedVec2 step) const {
  return CrossesFrom(Side::Right, center, EndPoint(center, header), from, from + step);
}

bool SegmentLine::GetEnterCollision(FixedVec2 center, FixedVec2 header, FixedVec2 from,
                                    FixedVec2& step) const {
  if (!BeEnterLine(center, header, from, step)) return false;
  // The direction handed over runs from the end back to the center, against the heading.
  step = UtilsV2Linear::GetEnterHeader(from, from + step, center - EndPoint(center, header));
  return true;
}

bool SegmentLine::GetLeaveCollision(FixedVec2 center, FixedVec2 header, FixedVec2 from,
                                    FixedVec2& step) const {
  if (!BeLeaveLine(center, header, from, step)) return false;
  step = UtilsV2Linear::GetLeaveHeader(from, from + step, center - EndPoint(center, header));
  return true;
}

void SegmentLine::DrawLine(FixedVec2 center, FixedVec2 header, int32_t height,
                           DebugColor color) const {
  const FixedVec2 end = EndPoint(center, header);
  // The map's y goes into the third coordinate and the height into the second, as the scene has
  // it.
  WorldHost::Get().draw_line({center.x, height, center.y}, {end.x, height, end.y}, color);
}

bool CircularLine::GetEnterCollision(FixedVec2 center, FixedVec2, FixedVec2 from,
                                     FixedVec2& step) const {
  // A circle has no direction, so an empty heading is passed on.
  if (!BeEnterLine(center, {}, from, step)) return false;
  step = UtilsV2Linear::GetCircleEnterHeader(from, from + step, center);
  return true;
}

bool CircularLine::GetLeaveCollision(FixedVec2 center, FixedVec2, FixedVec2 from,
                                     FixedVec2& step) const {
  if (!BeLeaveLine(center, {}, from, step)) return false;
  step = UtilsV2Linear::GetCircleLeaveHeader(from, from + step, center);
  return true;
}

}  // namespace tz
