/*
 * Loads a test script and repeats its fixed_test at a set pace. A derived driver calls LoadScript
 * first, which fills the shared function values, and later starts Fixed for an id.
 */
#include "host/stress/stress_driver.h"

#include "base/error.h"
#include "engine/object/type_builder.h"

namespace tz {

ENGINE_TYPE(StressDriver, "StressDriver") {
  type.Field<&Self::lua_script_>("luaScript");
  type.Field<&Self::fixed_interval_>("fixedInterval");
}

script::Value StressDriver::LoadScript(script::Interpreter& environment) {
  if (!lua_script_) base::Throw("the {} of \"{}\" has no luaScript", type().name(), name());
  environment.Run(lua_script_->text(), "chunk");
  const script::Value globals = environment.globals();
  // Read after the run, because running the chunk is what defines these globals.
  start_test_ = globals.Get("start_test");
  begin_test_ = globals.Get("begin_test");
  fixed_test_ = globals.Get("fixed_test");
  return globals;
}

int StressDriver::CheckedCount(int count) {
  constexpr int kMaxCount = 100'000;
  // The upper end alone is checked: 100000 passes and 100001 throws, while a negative count comes
  // back as it is.
  if (count > kMaxCount) base::Throw("a stress test runs at most {}, not {}", kMaxCount, count);
  return count;
}

engine::Routine StressDriver::Fixed(int test_id) {
  for (;;) {
    // Called before the wait, so the first fixed_test comes without a delay.
    FixedTest(test_id);
    co_await engine::Seconds(fixed_interval_);
  }
}

}  // namespace tz
