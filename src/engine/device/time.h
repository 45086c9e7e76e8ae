#pragma once

#include <cstdint>

namespace engine {

// The frame clock, in seconds. All but the real time stand still during a frame.
class Time {
 public:
  static float time();  // scaled, since the application started
  static float unscaled_time();
  static float realtime_since_startup();

  static float delta_time();  // scaled, and at most a third of a second before scaling
  static float unscaled_delta_time();
  static float smooth_delta_time();

  static float fixed_time();
  static float fixed_delta_time();

  static int64_t frame_count();  // 1 during the first frame

  static float time_scale();
  static void set_time_scale(float scale);  // from 0 to 100

  // The same clocks without float's loss of precision in a long run, for deadlines.
  static double precise_time();
  static double precise_realtime();

 private:
  friend class Application;

  // A simulated clock moves only by what BeginFrame is given.
  static void Start(bool simulated);
  static void BeginFrame(double simulated_seconds);
  static bool TakeFixedStep();
};

}  // namespace engine
