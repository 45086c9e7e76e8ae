#include <algorithm>

#include "script/interpreter.h"
#include "support/engine/test_app.h"
#include "support/ratio.h"

// A screen that makes its widgets afresh each frame and destroys them, in frames as the client's
// host runs them: the frame's script, the collector's steps at its end, and the engine's frame.
// Each widget is an object with a finalizer, whose garbage costs the collector more than its size
// says, and which only the cycle after the one that finds it frees.
namespace {

constexpr int kEarlyFrames = 100;
constexpr int kFrames = 300;  // after those

constexpr char kLabels[] = R"lua(
  collectgarbage("incremental", 0, 0, 10)  -- the host's steps
  held = {}
  for i = 1, 200000 do held[i] = {i} end
  function Frame()
    for i = 1, 2000 do
      local object = Engine.GameObject("label")
      object:AddComponent(Engine.RectTransform)
      object:AddComponent(CLabel).text = "label " .. i
      Engine.GameObject.Destroy(object)
    end
  end
)lua";

// Plain tables, whose finalizer does nothing.
constexpr char kTables[] = R"lua(
  collectgarbage("incremental", 0, 0, 10)
  held = {}
  for i = 1, 200000 do held[i] = {i} end
  local finalized = {__gc = function() end}
  function Frame()
    for i = 1, 2000 do setmetatable({i, "table " .. i}, finalized) end
  end
)lua";

enum class Collection { kSteps, kFull };

// Counters: the largest heap after a measured frame over the heap after the early frames, and the
// collector's share of a frame's main-thread time.
void Frames(benchmark::State& state, const char* screen, Collection collection) {
  test::TestApp app;
  script::Interpreter interpreter;
  interpreter.Run(screen);
  const script::Value frame = interpreter.globals().Get("Frame");
  double collecting = 0, total = 0, scripting = 0, longest = 0;
  size_t largest = 0;
  const auto run_frame = [&] {
    const double start = bench::ThreadSeconds();
    frame.Call();
    const double collected = bench::ThreadSeconds();
    if (collection == Collection::kSteps) {
      interpreter.Tick();
    } else {
      interpreter.CollectGarbage();
    }
    const double end = bench::ThreadSeconds();
    app.RunFrames();
    scripting += collected - start;
    collecting += end - collected;
    longest = std::max(longest, end - collected);
    total += bench::ThreadSeconds() - start;
    largest = std::max(largest, interpreter.memory_bytes());
  };
  for (int i = 0; i < kEarlyFrames; ++i) run_frame();
  const auto early = static_cast<double>(interpreter.memory_bytes());
  collecting = total = scripting = longest = 0;
  largest = 0;
  for (auto _ : state) run_frame();
  state.counters["growth"] = static_cast<double>(largest) / early;
  state.counters["collector_share"] = collecting / total;
  state.counters["script_share"] = scripting / total;
  state.counters["longest_collection_ms"] = longest * 1000;
  state.counters["heap_mib"] = static_cast<double>(largest) / (1 << 20);
}

void LabelsStepped(benchmark::State& state) { Frames(state, kLabels, Collection::kSteps); }
void LabelsCollected(benchmark::State& state) { Frames(state, kLabels, Collection::kFull); }
void TablesStepped(benchmark::State& state) { Frames(state, kTables, Collection::kSteps); }
void TablesCollected(benchmark::State& state) { Frames(state, kTables, Collection::kFull); }

BENCHMARK(LabelsStepped)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK(LabelsCollected)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK(TablesStepped)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK(TablesCollected)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

const bench::Limit kLabelGrowth(
    "largest script heap of 2,000 labels made and destroyed a frame, over its size at frame 100",
    "LabelsStepped", "growth", 2);
const bench::Limit kTableGrowth(
    "largest script heap of 2,000 finalized tables dropped a frame, over its size at frame 100",
    "TablesStepped", "growth", 2);
const bench::Limit kLabelShare("collector's share of a frame of 2,000 labels", "LabelsStepped",
                               "collector_share", 0.5);
const bench::Limit kTableShare("collector's share of a frame of 2,000 finalized tables",
                               "TablesStepped", "collector_share", 0.5);

const bench::Limit kLabelPause("longest collection in one frame of 2,000 labels, in ms",
                               "LabelsStepped", "longest_collection_ms", 40);

}  // namespace
