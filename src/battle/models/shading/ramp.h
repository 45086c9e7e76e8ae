#pragma once

#include <string>
#include <string_view>

#include "base/callback.h"

namespace tz {

class PooledModel;

// A gradual change of a model, on a real-time TzTimer. Dropping the object leaves it running.
class Ramp {
 public:
  // Gets the number of steps still to come. Runs only while the model exists, is not destroyed and
  // still has its instance, so it may refer to the model.
  using Step = base::Callback<void(int left)>;

  static constexpr float kEveryFrame = 0;

  // `prefix` and the next number, from 1, of the counter of that name.
  static std::string NextKey(std::string_view prefix, std::string_view counter);

  // Stops what this object started before. `delay` is the seconds before each step.
  void Start(PooledModel& model, std::string key, float delay, int count, Step step);
  void Stop();

 private:
  std::string key_;
};

}  // namespace tz
