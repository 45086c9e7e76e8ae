#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "net/kcp/segment.h"

namespace tz::kcp {

// Estimates the round-trip time and derives the resend time-out from it, after RFC 6298.
// Everything is in milliseconds.
class RoundTrip {
 public:
  static constexpr int32_t kMinTimeout = 30;
  static constexpr int32_t kMaxTimeout = 60'000;

  int32_t timeout() const { return timeout_; }

  void AddSample(int32_t time) {
    if (time < 0) return;
    time = std::min(time, kMaxTimeout);
    variation_ = measured_ ? (3 * variation_ + std::abs(time - smoothed_)) / 4 : time / 2;
    smoothed_ = measured_ ? (7 * smoothed_ + time) / 8 : time;
    measured_ = true;
    const int32_t margin = std::max<int32_t>(kIntervalMs, 4 * variation_);
    timeout_ = std::clamp(smoothed_ + margin, kMinTimeout, kMaxTimeout);
  }

 private:
  bool measured_ = false;
  int32_t smoothed_ = 0;
  int32_t variation_ = 0;
  int32_t timeout_ = 200;
};

}  // namespace tz::kcp
