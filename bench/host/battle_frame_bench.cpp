#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include <fmt/core.h>

#include "battle/view/entity_render.h"
#include "engine/ui/canvas/canvas.h"
#include "support/host/running_game.h"
#include "support/pack/content.h"
#include "support/ratio.h"

namespace {

constexpr int kFrameRate = 45;

// The sample's map, hero and screens. The script's own work counts too, so it does little: it
// steers the sprites in circles. It leaves the garbage that a game's frame leaves, so that the
// collector runs as it does in play: the frame's input, what it reads back of the world, and the
// text of the score.
constexpr char kGame[] = R"lua(
  local Battle, Sprites = TZ.BattleSceneAdapt, TZ.SpriteControlAdapt
  local uids, frame, score = {}, 0, nil

  local function populate()
    Engine.GameObject("Main Camera"):AddComponent("Camera").gameObject.tag = "MainCamera"
    Battle.StartGame(66, true)
    local map = require("Battle.Map")(1)
    local scenery = require("Battle.Scenery")(map)
    TZ.ReflorRender.EnbleLight(true)
    TZ.RenderAreaAdapt.SetSpriteRenderCallback(function() end, function(shown, x, y, z)
      if shown == 1 then scenery:Show(x, y, z) else scenery:Hide(x, y) end
    end)

    local middle = map.openCells[#map.openCells // 2]
    for i = 1, 200 do
      local x, y = map.Centre(map.openCells[(#map.openCells // 2 + i - 2) % #map.openCells + 1])
      uids[i] = Sprites.CreateSprite(0, x, y, 0, 1000, 0, 300, 1000, 0, 0, 0)
      TZ.SpriteModel(TZ.FrameCenterAnchor(uids[i]), "hero"):StartSpriteActive("hero_run")
      if i <= 8 then
        TZ.GameRenderAdapt.AddLight(TZ.TzLight(1, 0.8, 0.6, 1, 0.25), nil, TZ.FrameCenterAnchor(uids[i]))
      end
    end
    TZ.CameraManager.Instance:SetCameraPosition(middle.x, middle.y, middle.z, 0, 10, -9, false, 14, 10)
    TZ.CameraManager.Instance:SetFollowTruckStrategy(uids[1], 0, 10, -9, 0, 0, false, false)

    local Ui = require("Common.Ui")
    for _, name in ipairs{"Battle.Hud", "Gallery.Basics", "Gallery.Controls"} do
      Ui.Load(name, function(template)
        local screen = Ui.Create(template, Engine.GameObject.Find("UIRoot"))
        if name == "Battle.Hud" then score = Ui.Find(screen, "Status/Score", "CImageLabel") end
      end)
    end
  end

  GameMain = {Start = function() end, ActiveConfig = {hero = {run = {{type = "anim", name = "Run", speed = 1}}}}}
  function GameMain.Update()
    if frame == 0 then populate() end
    frame = frame + 1
    if score then score.Text = tostring(frame) end
    local input = {x = math.floor(math.cos(frame / 30) * 2000), y = math.floor(math.sin(frame / 30) * 2000)}
    if frame % 3 ~= 0 then return end
    local seen = {}
    for i, uid in ipairs(uids) do
      local _, x, y = Sprites.MoveSprite(uid, input.x, input.y, input.x, input.y, false, 0, 0, 0)
      seen[i] = {uid = uid, x = x, y = y}
    end
    Battle.UpdateAll(frame // 3)
  end
)lua";

constexpr int kRoundFrames = 60 * kFrameRate;  // A minute of play.
constexpr int kRounds = 7;

// The share of a frame that the battle takes, and the distribution of its frames' times: a game is
// judged by its worst frames. The frames' times are taken in rounds of a minute of play each, and
// the ratio of the 99th percentile to the median is the median of the rounds' ratios: the 99th
// percentile of one round is its 27th slowest frame, which a few seconds of a busy machine decide.
void BattleFrame(benchmark::State& state) {
  test::TestApp app;
  test::Content().Sample().Script("GameMain.lua", kGame).Install();
  engine::Application::set_target_frame_rate(kFrameRate);
  test::StartGame(app);
  engine::GameObject::Find("UIRoot")->AddComponent<engine::Canvas>();
  app.RunSeconds(10);
  if (tz::EntityRender::GetRenderCount() < 208)
    return state.SkipWithError("the battle did not start");

  std::vector<double> frames;
  frames.reserve(static_cast<size_t>(state.max_iterations));
  const auto started = std::chrono::steady_clock::now();
  bench::RunCountingAllocations(state, [&] {
    const double start = bench::ThreadSeconds();
    app.RunFrames();
    frames.push_back(bench::ThreadSeconds() - start);
  });
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - started;
  state.counters["share"] = taken.count() / static_cast<double>(state.iterations()) * kFrameRate;

  std::vector<double> medians, tails;
  for (auto round = frames.begin(); frames.end() - round >= kRoundFrames; round += kRoundFrames) {
    std::vector<double> times(round, round + kRoundFrames);
    std::ranges::sort(times);
    const auto at = [&](double fraction) {
      const auto rank =
          static_cast<size_t>(std::ceil(fraction * static_cast<double>(times.size())));
      return times[std::max<size_t>(rank, 1) - 1] * 1000;
    };
    medians.push_back(at(0.5));
    tails.push_back(at(0.99) / at(0.5));
  }
  state.counters["median_ms"] = bench::Median(medians);
  state.counters["p99/median"] = bench::Median(tails);
  state.counters["max_ms"] = *std::ranges::max_element(frames) * 1000;
  fmt::print("rounds of the battle frame's 99th percentile over its median:");
  for (const double tail : tails) fmt::print(" {:.3f}", tail);
  fmt::print("\n");
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(kRounds* kRoundFrames);

const bench::Limit kShare("share of a 45 fps frame for 200 animated sprites, 8 lights and a screen",
                          "BattleFrame", "share", 0.1);
const bench::Limit kHitches("99th percentile of that frame's main-thread time over its median",
                            "BattleFrame", "p99/median", 2);
const bench::Limit kWorst("longest of those frames, in ms of main-thread time", "BattleFrame",
                          "max_ms", 1000.0 / kFrameRate / 4);

}  // namespace
