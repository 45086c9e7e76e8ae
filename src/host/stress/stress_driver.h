#pragma once

#include "engine/assets/text_asset.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "script/interpreter.h"

namespace tz {

// What the stress drivers share: a test script, and the pace of its "fixed_test". A function that
// the script does not define is skipped; an error in one ends only the routine that called it.
class StressDriver : public engine::Component {
  ENGINE_OBJECT(StressDriver, Component)

 public:
  void FixedTest(int test_id) { fixed_test_.Call(test_id); }

 protected:
  explicit StressDriver(float fixed_interval) : fixed_interval_(fixed_interval) {}

  // Runs the script, and answers the globals for the driver to read its own functions from.
  script::Value LoadScript(script::Interpreter& environment);

  // Throws for more rooms or clients than a machine could run.
  static int CheckedCount(int count);

  engine::Routine Fixed(int test_id);
  void OnDisable() override { StopAllRoutines(); }

  script::Value start_test_;
  script::Value begin_test_;
  script::Value fixed_test_;

 private:
  engine::Handle<engine::TextAsset> lua_script_;
  float fixed_interval_;  // seconds
};

}  // namespace tz
