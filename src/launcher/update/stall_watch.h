#pragma once

#include <cstdint>
#include <utility>

#include "engine/device/time.h"

namespace tz {

// Tells when a transfer has received nothing for too long. Ask it every frame.
class StallWatch {
 public:
  static constexpr double kLimitSeconds = 15;

  bool IsStalled(int64_t bytes_received) {
    const double now = engine::Time::precise_realtime();
    if (std::exchange(bytes_, bytes_received) != bytes_received) last_change_ = now;
    return now - last_change_ > kLimitSeconds;
  }

 private:
  int64_t bytes_ = 0;
  double last_change_ = engine::Time::precise_realtime();
};

}  // namespace tz
