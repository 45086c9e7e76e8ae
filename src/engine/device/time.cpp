/*
 * Keeps one clock for the process, which BeginFrame moves on and the getters read. Start chooses
 * whether a frame's length is measured or handed in. TakeFixedStep then counts off steps of fixed
 * length until they catch up with the scaled time.
 */
#include "engine/device/time.h"

#include <algorithm>
#include <chrono>

#include "base/error.h"
#include "base/process_state.h"

namespace engine {
namespace {

constexpr double kFixedStep = 0.02;
constexpr double kLongestFrame = 1.0 / 3;  // after a stall the game slows down instead of jumping
constexpr double kSmoothing = 0.2;         // the newest frame's weight
constexpr double kRounding = 1e-9;

struct Clock {
  bool simulated = false;
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
  double time = 0, unscaled_time = 0;
  double delta = 0, unscaled_delta = 0, smooth_delta = 0;
  float scale = 1;
  int64_t frames = 0, fixed_steps = 0;
};

Clock& State() { return base::ProcessState<Clock>::Get(); }

}  // namespace

float Time::time() { return static_cast<float>(State().time); }
float Time::unscaled_time() { return static_cast<float>(State().unscaled_time); }
float Time::realtime_since_startup() { return static_cast<float>(precise_realtime()); }
float Time::delta_time() { return static_cast<float>(State().delta); }
float Time::unscaled_delta_time() { return static_cast<float>(State().unscaled_delta); }
float Time::smooth_delta_time() { return static_cast<float>(State().smooth_delta); }
float Time::fixed_time() {
  return static_cast<float>(static_cast<double>(State().fixed_steps) * kFixedStep);
}
float Time::fixed_delta_time() { return static_cast<float>(kFixedStep); }
int64_t Time::frame_count() { return State().frames; }
float Time::time_scale() { return State().scale; }
double Time::precise_time() { return State().time; }

void Time::set_time_scale(float scale) {
  // Written as a negation so that NaN is refused too.
  if (!(scale >= 0 && scale <= 100)) base::Throw("the time scale {} is not from 0 to 100", scale);
  State().scale = scale;
}

double Time::precise_realtime() {
  const Clock& clock = State();
  // Under simulation real time moves only with the frames.
  if (clock.simulated) return clock.unscaled_time;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - clock.started).count();
}

void Time::Start(bool simulated) { State().simulated = simulated; }

void Time::BeginFrame(double simulated_seconds) {
  Clock& clock = State();
  // Measured against the sum of all frames so far, so that errors of single frames do not add up.
  clock.unscaled_delta =
      clock.simulated ? simulated_seconds : precise_realtime() - clock.unscaled_time;
  clock.unscaled_time += clock.unscaled_delta;
  // The cap comes before the scale: a stall of 2 seconds at scale 0.5 moves time by 1/6, yet
  // unscaled_time by 2.
  clock.delta = std::min(clock.unscaled_delta, kLongestFrame) * clock.scale;
  clock.time += clock.delta;
  // The first frame counts in full, so the average does not creep up from 0. Later, 0.02 followed
  // by a delta of 0.03 gives 0.022.
  clock.smooth_delta += (clock.delta - clock.smooth_delta) * (clock.frames == 0 ? 1 : kSmoothing);
  ++clock.frames;
}

bool Time::TakeFixedStep() {
  Clock& clock = State();
  // At time 0.05 the steps due at 0.02 and 0.04 are taken and 0.06 is refused; the remainder waits
  // for a later frame. The tolerance admits a step that rounding puts just after the present time.
  if (static_cast<double>(clock.fixed_steps + 1) * kFixedStep > clock.time + kRounding)
    return false;
  ++clock.fixed_steps;
  return true;
}

}  // namespace engine
