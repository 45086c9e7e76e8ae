#pragma once

#include "fixed/fixed_vec2.h"

namespace tz {

// Rotations on the map plane, in degrees. Clockwise takes +y toward +x.
class UtilsV2Rotate {
 public:
  static FixedVec2 ClockWise(FixedVec2 header, FixedNum angle);
  static FixedVec2 AntiClockWise(FixedVec2 header, FixedNum angle);

  // These turn the offset `from` - `to`, and answer an offset.
  static FixedVec2 ClockWise(FixedVec2 from, FixedVec2 to, FixedNum angle) {
    return ClockWise(from - to, angle);
  }
  static FixedVec2 AntiClockWise(FixedVec2 from, FixedVec2 to, FixedNum angle) {
    return AntiClockWise(from - to, angle);
  }

  // Anticlockwise, by the angle of this sine and cosine.
  static FixedVec2 Rotate(FixedVec2 v, FixedNum sin, FixedNum cos) {
    return {cos * v.x - sin * v.y, sin * v.x + cos * v.y};
  }
};

// Sides of lines, and the slides that replace a move which hits one.
class UtilsV2Linear {
 public:
  // Negative when `point` lies left of the direction from `start` to `end`.
  static FixedNum Cross(FixedVec2 start, FixedVec2 end, FixedVec2 point) {
    return Cross(end - start, point - start);
  }
  static FixedNum Cross(FixedVec2 header1, FixedVec2 header2) {
    return FixedVec2::Cross(header2, header1);
  }

  // Whether `point` lies in the box spanned by `start` and `end`, bounds included.
  static bool OnSegment(FixedVec2 start, FixedVec2 end, FixedVec2 point);

  // The move's length along `header`, or against it if that is nearer the move's direction.
  static FixedVec2 GetEnterHeader(FixedVec2 from, FixedVec2 to, FixedVec2 header);
  static FixedVec2 GetLeaveHeader(FixedVec2 from, FixedVec2 to, FixedVec2 header) {
    return GetEnterHeader(from, to, header);
  }

  // The same along the circle's tangent at `from`; anticlockwise for a move along the radius.
  static FixedVec2 GetCircleEnterHeader(FixedVec2 from, FixedVec2 to, FixedVec2 center);
  static FixedVec2 GetCircleLeaveHeader(FixedVec2 /*from*/, FixedVec2 /*to*/,
                                        FixedVec2 /*center*/) {
    return {};
  }
};

}  // namespace tz
