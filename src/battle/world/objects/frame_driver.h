#pragma once

#include <cstdint>

#include "base/event.h"
#include "base/numbers.h"

namespace tz {

// Turns calls of FrameDrive into logic frames, numbered from 1 whether or not anyone listens.
class IDriver {
 public:
  virtual ~IDriver() = default;

  virtual void FrameDrive() = 0;
  base::Event<int32_t>& on_frame() { return on_frame_; }

 protected:
  void TellFrame() {
    on_frame_(frame_id_);
    frame_id_ = base::WrapAdd(frame_id_, 1);
  }

 private:
  base::Event<int32_t> on_frame_;
  int32_t frame_id_ = 1;
};

// One logic frame for each frame that arrives from the server.
class NetDriver final : public IDriver {
 public:
  void FrameDrive() override { TellFrame(); }
};

}  // namespace tz
