#pragma once

#include <string>

#include "core/mono_singleton.h"

namespace tz {

// Shows the frame rate, and the sizes of the render list and the lighting registry, at the top
// right of the screen.
class MonoNetPing : public MonoSingleton<MonoNetPing> {
  ENGINE_OBJECT(MonoNetPing, engine::Component)

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  double last_measured_ = 0;  // real time
  int frames_ = 0;
  double fps_ = 0;
};

}  // namespace tz
