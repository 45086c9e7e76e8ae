#pragma once

#include "host/stress/stress_driver.h"

namespace tz {

// Paces a script's test rooms: room n begins after 2n seconds. All of these drivers share one Lua
// environment, apart from the game's.
class RoomStressTest : public StressDriver {
  ENGINE_OBJECT(RoomStressTest, StressDriver)

 public:
  RoomStressTest() : StressDriver(0.067f) {}

  void BeginTest(int test_id) { begin_test_.Call(test_id); }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartTest();
  engine::Routine Testing(int test_id);

  int total_room_nums_ = 2;
  int each_room_nums_ = 6;  // for the script
  script::Value update_test_;
};

}  // namespace tz
