#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace tz {

// A cubic curve in the scene.
class Bezier {
 public:
  using Vector3 = engine::Vector3;

  Bezier() = default;
  Bezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) { SetBezier(p0, p1, p2, p3); }

  void SetBezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);

  // `t` runs from 0 to 1 and is not clamped.
  Vector3 GetPointAtTime(float t) const { return start_ + ((a_ * t + b_) * t + c_) * t; }

  // Becomes an arch whose inner control points lie at the absolute height `high`, and answers
  // `count` of its points, the first at `start` and the last at `end`.
  std::vector<Vector3> GetCurvePath(Vector3 start, Vector3 end, float high, int count);

 private:
  Vector3 start_;
  Vector3 a_, b_, c_;  // the coefficients of t³, t² and t
};

}  // namespace tz
