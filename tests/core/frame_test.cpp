/*
 * Drives the per-frame machinery by hand: the action queues, the timers, and the pipelines whose
 * steps are paid for from frame time. Work is queued, Update() stands for one frame, and callbacks
 * record when they ran. Step() and StepsPerFrame() wrap this for timers and pipelines. Some
 * callbacks throw or change the very queue they run from, since a failure must not stop the work
 * behind it.
 */
#include <gmock/gmock.h>

#include <thread>

#include "base/error.h"
#include "core/frame/main_driver.h"
#include "core/frame/tz_timer.h"
#include "core/frame/utils_pipline.h"
#include "core/log/glog.h"
#include "support/engine/engine_test.h"

namespace tz {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

using ActionQueueTest = test::EngineTest;

TEST_F(ActionQueueTest, RunsThirtyAFrameAndWhatTheyQueueLater) {
  MainDriver& driver = MainDriver::Instance();
  std::vector<int> ran;
  for (int i = 0; i < 45; ++i) driver.Invoke([&, i] { ran.push_back(i); });
  driver.Invoke([&] { driver.Invoke([&] { ran.push_back(45); }); });

  // The second frame has room for what is left, 15 numbers and the action that queues another. The
  // new one still waits for the third frame, because an update does not run what is queued during
  // it.
  for (const size_t total : {30, 45, 46}) {
    driver.Update();
    EXPECT_EQ(ran.size(), total);
  }
  EXPECT_TRUE(std::ranges::is_sorted(ran));
}

TEST_F(ActionQueueTest, AFailingActionIsLoggedAndTheRestRun) {
  MainDriver& driver = MainDriver::Instance();
  bool ran = false;
  driver.Invoke([] { throw base::Error("message", "trace"); });
  driver.Invoke(nullptr);
  driver.Invoke([&] { ran = true; });
  driver.Update();
  EXPECT_TRUE(ran);
  EXPECT_THAT(GLog::GetLogInfo(), HasSubstr(" [ERROR]: message\ntrace\n\n"));
  EXPECT_THAT(GLog::GetLogInfo(), HasSubstr("the action is empty"));
}

TEST_F(ActionQueueTest, TakesActionsFromManyThreadsInTheirOrder) {
  constexpr int kActions = 3000;
  MainDriver& driver = MainDriver::Instance();
  // These counters change inside actions, which Update() runs on this thread, so they need no
  // lock. The vector must not grow while the producers hold references into it.
  std::vector<int> next(4);
  std::vector<std::jthread> producers;
  for (int& expected : next) {
    producers.emplace_back([&expected] {
      for (int i = 0; i < kActions; ++i) {
        MainDriver::Instance().Invoke([&expected, i] { EXPECT_EQ(i, expected++); });
      }
    });
  }
  while (std::ranges::min(next) < kActions) driver.Update();
  EXPECT_THAT(next, Each(kActions));
}

TEST_F(ActionQueueTest, TheStaticQueueRunsTwentyAndReportsToTheConsole) {
  int ran = 0;
  StaticAsynQueue::AddQueue([] { throw base::Error("message", "trace"); });
  StaticAsynQueue::AddQueue(nullptr);
  for (int i = 0; i < 30; ++i) StaticAsynQueue::AddQueue([&] { ++ran; });
  StaticAsynQueue::Update();
  // The failing and the empty action use up two of the twenty places.
  EXPECT_EQ(ran, 18);
  ExpectLogged("LoadCallBack Exception:message\ntrace");
}

class TimerTest : public test::EngineTest {
 protected:
  using Fires = std::vector<std::pair<int, int>>;  // the frame, and the count handed over

  OnTimer Record() {
    return [this](float, float, int count, const std::any&) { fires.emplace_back(frame, count); };
  }

  void Step(float tick, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      ++frame;
      RunFrames();
      timers.Update(0, tick);
    }
  }

  TzTimer& timers = TzTimer::Instance();
  Fires fires;
  int frame = 0;
};

TEST_F(TimerTest, FiresByDelayAndCount) {
  // The count handed over is what remains, and a count of zero or less still fires once. Due times
  // add up: at 0.2001 a step, a delay of 0.5 passes 0.5, 1.0 and 1.5 in steps 3, 5 and 8. The
  // small excess keeps rounding from missing a multiple.
  const struct {
    float delay;
    int count;
    Fires expected;
  } cases[] = {
      {0.5f, 3, {{3, 2}, {5, 1}, {8, 0}}},
      {0, 2, {{1, 1}, {2, 0}}},
      {0.3f, 0, {{2, -1}}},
      {-1, -5, {{1, -6}}},
      {0.7f, TzTimer::kForever, {{4, -1}, {7, -1}}},
  };
  for (const auto& [delay, count, expected] : cases) {
    fires.clear();
    frame = 0;
    timers.AddTimer("key", delay, Record(), count);
    Step(0.2001f, 10);
    EXPECT_EQ(fires, expected) << "delay " << delay << ", count " << count;
    EXPECT_EQ(timers.HaseTimer("key"), count == TzTimer::kForever);
  }
}

TEST_F(TimerTest, CatchesUpOneFireAFrame) {
  timers.AddTimer("key", 0.5f, Record(), TzTimer::kForever);
  Step(2);
  // The first tick covered four delays of 0.5. They are paid out one per update, even while no
  // time passes.
  Step(0, 6);
  EXPECT_EQ(fires, (Fires{{1, -1}, {2, -1}, {3, -1}, {4, -1}}));
}

TEST_F(TimerTest, ARealTimeTimerIgnoresTheTick) {
  timers.AddTimer("real", 0.09f, Record(), 1, {}, true);
  timers.AddTimer("game", 0.09f, Record(), 9);
  Step(0, 10);
  EXPECT_THAT(fires, ElementsAre(Pair(6, 0)));
}

TEST_F(TimerTest, ChangesWaitForTheNextUpdateButARestartDoesNot) {
  timers.AddTimer("never", 0, Record(), 1);
  timers.RemoveTimer("never");
  TzTimerData& kept = timers.AddTimer("kept", 1, Record(), 1, 7);
  timers.AddTimer("other", 1, Record(), 1);
  EXPECT_FALSE(timers.HaseTimer("kept"));
  Step(0.75f);

  timers.AddTimer("pending", 0, Record(), 1);
  timers.RemoveTimers();
  EXPECT_TRUE(timers.HaseTimer("other"));
  // The restart revives a timer that RemoveTimers() had marked, with the new delay and count, but
  // the data stays 7 and the timer stays on game time. Elapsed time starts again from zero;
  // otherwise 0.75 and 1.5 would pass the delay of 2 in the next step.
  EXPECT_EQ(&timers.AddTimer("kept", 2, Record(), 5, 8, true), &kept);
  EXPECT_EQ(std::any_cast<int>(kept.data), 7);
  Step(1.5f);
  EXPECT_THAT(fires, IsEmpty());
  Step(0.5f);
  EXPECT_THAT(fires, ElementsAre(Pair(3, 4)));
}

TEST_F(TimerTest, ACallbackMayFailRestartItselfAndChangeOthers) {
  timers.AddTimer(
      "failing", 0, [](auto&&...) { base::Throw("broken"); }, 1);
  const auto meddle = [&](auto&&...) {
    // The timer still fires in this frame, as its removal waits. The last call below replaces the
    // callback that is running.
    timers.RemoveTimer("removed");
    timers.AddTimer("added", 0, Record(), -7);
    timers.AddTimer("meddling", 1, Record(), 3);
  };
  timers.AddTimer("meddling", 0, meddle, 1);
  timers.AddTimer("removed", 0, Record(), 10);
  Step(1, 3);
  EXPECT_EQ(fires, (Fires{{1, 9}, {2, -8}, {3, 2}}));
  ExpectLogged("broken");
}

class PiplineTest : public test::EngineTest {
 protected:
  void Queue(int steps) {
    for (int i = 0; i < steps; ++i) {
      const auto step = [this](const std::any& number) {
        EXPECT_EQ(std::any_cast<int>(number), ran++);
      };
      piplines.DoPipline(PiplineName::RenderCell, 0.002f, step, queued++, 50);
    }
  }

  std::vector<int> StepsPerFrame(int frames) {
    std::vector<int> steps;
    for (int i = 0; i < frames; ++i) {
      const int before = ran;
      piplines.Update(0, 1 / 60.0f);
      steps.push_back(ran - before);
    }
    return steps;
  }

  UtilsPipline& piplines = UtilsPipline::Instance();
  int queued = 0;
  int ran = 0;
};

TEST_F(PiplineTest, RunsWhatTheFramePaysForAndABacklogOnCredit) {
  Queue(10);
  EXPECT_THAT(StepsPerFrame(3), ElementsAre(8, 2, 0));
  Queue(100);
  // The first frame runs 50 steps worth 0.1 seconds but earns a sixtieth. Five more frames pay off
  // the rest, and the seventh affords 8 steps at 0.002 each.
  EXPECT_THAT(StepsPerFrame(7), ElementsAre(50, 0, 0, 0, 0, 0, 8));
}

TEST_F(PiplineTest, TheDebtOutlastsClearingUntilAFrameFindsNoSteps) {
  const auto clear = [&] {
    piplines.ClearPipline();
    // Steps compare their number with ran, so numbering has to resume there once the waiting ones
    // are dropped.
    queued = ran;
  };
  Queue(100);
  StepsPerFrame(1);
  clear();
  Queue(1);
  EXPECT_THAT(StepsPerFrame(1), ElementsAre(0));
  clear();
  // A frame without steps wipes the debt, so the next step runs at once.
  StepsPerFrame(1);
  Queue(1);
  EXPECT_THAT(StepsPerFrame(1), ElementsAre(1));
}

TEST_F(PiplineTest, AStepMayFailOrClearThePipelines) {
  const OnPipline fail = [](const std::any&) { base::Throw("broken"); };
  const OnPipline clear = [&](const std::any&) { piplines.ClearPipline(); };
  piplines.DoPipline(PiplineName::RenderCell, 0, fail, {}, 0);
  Queue(1);
  piplines.DoPipline(PiplineName::RenderCell, 0, clear, {}, 0);
  Queue(1);
  EXPECT_THAT(StepsPerFrame(2), ElementsAre(1, 0));
  ExpectLogged("broken");
  // RenderCell accepted the same arguments above, so it is the pipeline's name that is refused.
  EXPECT_THROW(piplines.DoPipline(PiplineName::EffectShow, 0, clear, {}, 0), base::Error);
}

}  // namespace
}  // namespace tz
