#pragma once

#include <optional>

#include "battle/view/view_space.h"
#include "engine/device/time.h"

namespace tz {

// A rotation that eases toward a direction, a step with every read. The first read snaps.
class SmoothedRotation {
 public:
  // `rate` is the part of the way that is covered in a second.
  explicit SmoothedRotation(float rate) : rate_(rate) {}

  void set_rate(float rate) { rate_ = rate; }

  // The identity, and no step, for a zero direction.
  engine::Quaternion Toward(engine::Vector3 direction) {
    if (IsZero(direction)) return {};
    const engine::Quaternion target = engine::LookRotation(direction);
    last_ = last_ ? engine::Lerp(*last_, target, rate_ * engine::Time::delta_time()) : target;
    return *last_;
  }

 private:
  float rate_;
  std::optional<engine::Quaternion> last_;
};

}  // namespace tz
