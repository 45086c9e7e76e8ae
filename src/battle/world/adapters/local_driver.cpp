/*
 * Turns uneven engine frames into even logic frames, carrying the remainder over.
 */
#include "battle/world/adapters/local_driver.h"

#include "base/error.h"
#include "engine/device/time.h"

namespace tz {

LocalDriver::LocalDriver(float logic_interval) : logic_interval_(logic_interval) {
  // Negated so that NaN is refused too; an interval of 0 would keep FrameDrive looping forever.
  if (!(logic_interval >= 0.001f)) {
    base::Throw("a logic interval must be at least 0.001 s, not {}", logic_interval);
  }
}

void LocalDriver::FrameDrive() {
  gathered_time_ += engine::Time::delta_time();
  // At 0.1 s, a gathered 0.25 s tells two frames and keeps 0.05.
  while (gathered_time_ >= logic_interval_) {
    gathered_time_ -= logic_interval_;
    TellFrame();
  }
}

}  // namespace tz
