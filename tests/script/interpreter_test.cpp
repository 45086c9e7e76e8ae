#include <gmock/gmock.h>

#include <algorithm>

#include "support/script/script_test.h"

namespace {

// Scripts that hold `live` tables and, every `period` frames, make `garbage` more that they drop
// at once: a game's logic frames among its quiet ones.
class InterpreterTest : public test::ScriptTest {
 protected:
  void Start(int live, int garbage, int period) {
    EndInterpreter();
    SetGlobal("live", live);
    SetGlobal("garbage", garbage);
    SetGlobal("period", period);
    RunLua(R"(
      held = {}
      for i = 1, live do held[i] = {i} end
      -- Whether the collector freed anything while this frame allocated.
      function Frame(n)
        if n % period ~= 0 then return false end
        local before, freed = collectgarbage("count"), false
        for i = 1, garbage do
          local dropped = {x = i, y = i}
          local now = collectgarbage("count")
          freed = freed or now < before
          before = now
        end
        return freed
      end)");
  }

  // Scripts that hold `live` tables and, each frame, run `make` 2,000 times, with the host's steps.
  void StartDropping(int live, const std::string& make) {
    EndInterpreter();
    SetGlobal("live", live);
    RunLua(R"(
      collectgarbage("incremental", 0, 0, 10)  -- the host's steps
      held = {}
      for i = 1, live do held[i] = {i} end
      function Frame() for _ = 1, 2000 do )" +
           make + " end return false end");
  }

  // The largest heap of those frames, in bytes, after each frame's tick.
  size_t Frames(int from, int to, bool* freed_within = nullptr) {
    size_t largest = 0;
    for (int frame = from; frame < to; ++frame) {
      const bool freed = lua().globals().Get("Frame").Call(frame).As<bool>();
      if (freed_within) *freed_within = *freed_within || freed;
      lua().Tick();
      RunFrames();  // which frees the objects that scripts destroyed
      largest = std::max(largest, lua().memory_bytes());
    }
    return largest;
  }
};

TEST_F(InterpreterTest, TheFramesStepsKeepTheHeapBoundedHoweverScriptsAllocate) {
  struct Case {
    int live, garbage, period;
    double most;  // the heap once settled, over what it held with only the live tables
  };
  // A little garbage; nearly a heap's worth each frame, which the frames' steps alone must keep up
  // with; and a larger burst now and then, which may wait for the frames after it.
  for (const Case& c :
       {Case{0, 200, 3, 1.5}, Case{20000, 15000, 1, 1.25}, Case{20000, 20000, 7, 2.5}}) {
    SCOPED_TRACE(testing::Message() << c.live << " live, " << c.garbage << " every " << c.period);
    Start(c.live, c.garbage, c.period);
    const auto held = static_cast<double>(lua().memory_bytes());
    Frames(0, 150);
    EXPECT_LE(static_cast<double>(Frames(150, 450)), held * c.most);
  }
}

TEST_F(InterpreterTest, AFrameThatAllocatesLessThanTheHeapHoldsIsNotSteppedWithin) {
  Start(20000, 4000, 3);
  Frames(0, 30);
  bool freed = false;
  Frames(30, 300, &freed);
  EXPECT_FALSE(freed);

  // Beyond that, the collector steps as it allocates, as Lua does.
  Start(0, 0, 1);
  Frames(0, 30);
  SetGlobal("garbage", 100000);
  Frames(30, 31, &freed);
  EXPECT_TRUE(freed);
}

// Each frame makes objects with finalizers and drops them. Their garbage takes a cycle more to
// free, and finalizing it costs the collector more than its size says.
TEST_F(InterpreterTest, TheFramesStepsKeepUpWithGarbageThatHasFinalizers) {
  for (const char* make : {"Engine.Object.DestroyImmediate(Engine.GameObject('label'))",
                           "setmetatable({}, {__gc = function() end})"}) {
    SCOPED_TRACE(make);
    StartDropping(20000, make);
    Frames(0, 100);
    const auto early = static_cast<double>(lua().memory_bytes());
    EXPECT_LE(static_cast<double>(Frames(100, 500)), 2 * early);
  }
}

}  // namespace
