/*
 * Turns the share of a tween's time that has passed into its progress along the chosen curve.
 */
#include "engine/tween/ease.h"

#include "engine/math/mathf.h"

namespace engine {

float Evaluate(Ease ease, float t) {
  // Makes the end exact: the elastic formula would give about 1.0005 at 1.
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::OutElastic: {
      constexpr float kPeriod = 0.3f;
      return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kPeriod);
    }
    default:
      return t * (2 - t);
  }
}

}  // namespace engine
