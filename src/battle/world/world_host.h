#pragma once

#include <string>

#include "base/callback.h"
#include "fixed/fixed_vec3.h"

namespace tz {

struct DebugColor {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
};

// All that the simulation asks of the program around it. None of it changes a simulated number,
// and any of it may be left unset.
struct WorldHost {
  using Console = base::Callback<void(const std::string& line)>;

  static WorldHost& Get();

  Console log;
  Console log_warning;
  Console log_error;
  base::Callback<FixedNum()> engine_time;
  base::Callback<void(const FixedVec3& start, const FixedVec3& end, DebugColor color)> draw_line;
};

}  // namespace tz
