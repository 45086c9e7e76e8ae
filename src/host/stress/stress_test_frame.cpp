/*
 * Simulates clients that run one script. Start seeds the random source, loads the script and
 * launches a Testing routine per client, which waits a random time, calls begin_test and, two
 * seconds later, first_test. After two more seconds the client has two endless loops side by side,
 * Fixed and Next.
 */
#include "host/stress/stress_test_frame.h"

#include <random>

#include "base/numbers.h"
#include "engine/application.h"
#include "engine/object/type_builder.h"

namespace tz {

ENGINE_TYPE(StressTestFrame, "StressTestFrame") {
  type.Field<&Self::test_count_>("testCount");
  type.Field<&Self::start_id_>("startId");
  type.Field<&Self::min_delay_>("minDelay");
  type.Field<&Self::max_delay_>("maxDelay");
  type.Field<&Self::min_next_>("minNext");
  type.Field<&Self::max_next_>("maxNext");
}

void StressTestFrame::Start() {
  engine::Application::set_run_in_background(true);
  // A fast run is repeatable.
  random_ =
      FixedRandom(engine::Application::fast() ? start_id_ : base::Wrap(std::random_device()()));

  // Has to exist before LoadScript runs the script in it.
  environment_ = std::make_unique<script::Interpreter>();
  const script::Value globals = LoadScript(*environment_);
  first_test_ = globals.Get("first_test");
  next_test_ = globals.Get("next_test");
  close_test_ = globals.Get("close_test");
  start_test_.Call();
  StartTest();
}

void StressTestFrame::StartTest() {
  const int count = CheckedCount(test_count_);
  // WrapAdd keeps an id past the largest int from being a signed overflow, which C++ leaves
  // undefined.
  for (int i = 0; i < count; ++i) StartRoutine(Testing(base::WrapAdd(start_id_, i)));
}

engine::Routine StressTestFrame::Testing(int test_id) {
  co_await RandomWait(min_delay_, max_delay_);
  BeignTest(test_id);
  co_await engine::Seconds(2);
  FirstTest(test_id);
  co_await engine::Seconds(2);
  StartRoutine(Fixed(test_id));
  StartRoutine(Next(test_id));
}

engine::Routine StressTestFrame::Next(int test_id) {
  for (;;) {
    NextTest(test_id);
    co_await RandomWait(min_next_, max_next_);
  }
}

engine::Seconds StressTestFrame::RandomWait(float min, float max) {
  // The draw is a fraction of the way from min to max: with 1 and 90, a draw of 0.5 waits 45.5
  // seconds.
  return engine::Seconds(engine::Lerp(min, max, random_.NextFixed().AsFloat()));
}

void StressTestFrame::Update() {
  // The interpreter is null until Start has made it.
  if (environment_) environment_->Tick();
}

}  // namespace tz
