#pragma once

#include "fixed/fixed_vec2.h"

namespace tz {

class TzMapObj;

// An area of the map plane, placed at `center` and facing `header` for each call.
class IRegion {
 public:
  virtual ~IRegion() = default;

  virtual bool IsInRegion(FixedVec2 center, FixedVec2 header, FixedVec2 point) const = 0;
  // The same with the region widened by a margin.
  virtual bool IsInRegion(FixedVec2 center, FixedVec2 header, FixedVec2 point,
                          FixedNum extand) const = 0;

  virtual void DrawRegion(const TzMapObj*, FixedVec2 /*center*/, FixedVec2 /*header*/,
                          FixedNum /*height*/) const {}
};

}  // namespace tz
