#pragma once

#include "engine/math/vector.h"
#include "fixed/fixed_vec2.h"
#include "fixed/fixed_vec3.h"

namespace tz {

// Between the battle world's vectors, the view's and the scripts' thousandths. The axes stay in
// order: putting height on the engine's y is the caller's business.
class FixedExtensions {
 public:
  // Rounds down; thousandths beyond 32 bits wrap.
  static void ToLua(FixedVec2 v, int& x, int& y) {
    x = v.x.ToLua();
    y = v.y.ToLua();
  }

  static FixedVec3 ToFixedVec3(engine::Vector3 v) {
    return {FixedNum::FromFloat(v.x), FixedNum::FromFloat(v.y), FixedNum::FromFloat(v.z)};
  }

  static engine::Vector3 ToVector(FixedVec3 v) {
    return {v.x.AsFloat(), v.y.AsFloat(), v.z.AsFloat()};
  }

  static engine::Vector3 ToVector(FixedVec2 v) { return {v.x.AsFloat(), v.y.AsFloat(), 0}; }
};

}  // namespace tz
