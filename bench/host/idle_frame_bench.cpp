#include "support/host/running_game.h"
#include "support/pack/content.h"
#include "support/ratio.h"

namespace {

void IdleFrame(benchmark::State& state) {
  test::TestApp app;
  // A public release build, which has no overlays: their changing text is not idleness.
  test::Content()
      .ReadOnly("syscfg.json", R"({"AppType": 2, "AppWeb": 2})")
      .Script("Common/Main.lua", "")
      .Script("GameMain.lua", R"(
        local function nothing() end
        GameMain = {Start = nothing, Update = nothing, FixedUpdate = nothing})")
      .Install();
  test::StartGame(app);
  app.RunFrames(10);
  bench::RunCountingAllocations(state, [&] { app.RunFrames(); });
}

BENCHMARK(IdleFrame);

const bench::Limit kAllocations("allocations of an idle frame of the host", "IdleFrame",
                                "allocations", 0);

}  // namespace
