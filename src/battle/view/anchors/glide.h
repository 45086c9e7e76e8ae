#pragma once

#include "engine/math/vector.h"

namespace tz {

// A straight move at a steady speed. It leaves out the step that would overshoot, so it stops up
// to one step short.
class Glide {
 public:
  // The travel of a glide under way counts toward the new one. An offset of no length ends it.
  void Start(engine::Vector3 offset, float speed) {
    direction_ = engine::Normalized(offset);
    length_ = engine::Magnitude(offset);
    speed_ = speed;
    if (has_no_length()) Stop();
  }

  void Stop() {
    speed_ = 0;
    travel_ = {};
  }

  bool running() const { return speed_ != 0; }
  bool has_no_length() const { return direction_ == engine::Vector3(); }

  // This frame's move: zero at rest, and in the frame that ends the glide.
  engine::Vector3 Step(float seconds) {
    if (!running()) return {};
    const engine::Vector3 step = direction_ * speed_ * seconds;
    travel_ += step;
    if (engine::Magnitude(travel_) <= length_) return step;
    Stop();
    return {};
  }

 private:
  engine::Vector3 direction_;
  engine::Vector3 travel_;
  float length_ = 0;
  float speed_ = 0;
};

}  // namespace tz
