#pragma once

#include "battle/world/objects/frame_driver.h"

namespace tz {

// Makes logic frames of the engine's frame time. Drive it once every rendered frame; a slow one
// yields several logic frames, and the remainder carries over.
class LocalDriver final : public IDriver {
 public:
  // Seconds; less than a millisecond is an error.
  explicit LocalDriver(float logic_interval);

  void FrameDrive() override;

 private:
  float logic_interval_;
  float gathered_time_ = 0;
};

}  // namespace tz
