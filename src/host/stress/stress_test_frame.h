#pragma once

#include <memory>

#include "fixed/fixed_random.h"
#include "host/stress/stress_driver.h"

namespace tz {

// Paces a script's simulated clients with random delays, in a Lua environment of its own.
class StressTestFrame : public StressDriver {
  ENGINE_OBJECT(StressTestFrame, StressDriver)

 public:
  StressTestFrame() : StressDriver(3) {}

  void BeignTest(int test_id) { begin_test_.Call(test_id); }
  void FirstTest(int test_id) { first_test_.Call(test_id); }
  void NextTest(int test_id) { next_test_.Call(test_id); }
  void StopTest() { StopAllRoutines(); }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override { close_test_.Call(); }

 private:
  void StartTest();
  engine::Routine Testing(int test_id);
  engine::Routine Next(int test_id);
  engine::Seconds RandomWait(float min, float max);

  int test_count_ = 3;
  int start_id_ = 10001;
  float min_delay_ = 1, max_delay_ = 90;  // seconds before a client begins
  float min_next_ = 1, max_next_ = 6;     // seconds after each "next_test"

  std::unique_ptr<script::Interpreter> environment_;
  script::Value first_test_;
  script::Value next_test_;
  script::Value close_test_;
  FixedRandom random_;
};

}  // namespace tz
