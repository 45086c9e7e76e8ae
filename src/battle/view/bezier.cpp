/*
 * Keeps a cubic curve as polynomial coefficients and samples arches from it.
 */
#include "battle/view/bezier.h"

namespace tz {

void Bezier::SetBezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
  start_ = p0;
  c_ = 3.0f * (p1 - p0);
  // Needs c_, as a_ below needs both. For heights 0, 8, 8, 0 they come to c = 24, b = -24, a = 0,
  // so the middle is at 6, not at 8.
  b_ = 3.0f * (p2 - p1) - c_;
  a_ = p3 - p0 - c_ - b_;
}

std::vector<engine::Vector3> Bezier::GetCurvePath(Vector3 start, Vector3 end, float high,
                                                  int count) {
  const auto inner_point = [&](float fraction) {
    const Vector3 below = engine::Lerp(start, end, fraction);
    return Vector3(below.x, high, below.z);
  };
  SetBezier(start, inner_point(3.0f / 8), inner_point(5.0f / 8), end);

  std::vector<Vector3> points;
  for (int i = 0; i < count; ++i) {
    // Taking the first point directly avoids 0 / 0 when `count` is 1; a `count` of 0 gives an
    // empty path.
    points.push_back(i == 0 ? start : GetPointAtTime(static_cast<float>(i) / (count - 1)));
  }
  return points;
}

}  // namespace tz
