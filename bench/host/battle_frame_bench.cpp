#include <chrono>

#include "battle/view/entity_render.h"
#include "engine/ui/canvas/canvas.h"
#include "support/host/running_game.h"
#include "support/pack/content.h"
#include "support/ratio.h"

namespace {

constexpr int kFrameRate = 45;

// The sample's map, hero and screens. The script's own work counts too, so it does the least: it
// steers the sprites in circles.
constexpr char kGame[] = R"lua(
  local Battle, Sprites = TZ.BattleSceneAdapt, TZ.SpriteControlAdapt
  local uids, frame = {}, 0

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
      Ui.Load(name, function(template) Ui.Create(template, Engine.GameObject.Find("UIRoot")) end)
    end
  end

  GameMain = {Start = function() end, ActiveConfig = {hero = {run = {{type = "anim", name = "Run", speed = 1}}}}}
  function GameMain.Update()
    if frame == 0 then populate() end
    frame = frame + 1
    if frame % 3 ~= 0 then return end
    local x, y = math.floor(math.cos(frame / 30) * 2000), math.floor(math.sin(frame / 30) * 2000)
    for _, uid in ipairs(uids) do Sprites.MoveSprite(uid, x, y, x, y, false, 0, 0, 0) end
    Battle.UpdateAll(frame // 3)
  end
)lua";

void BattleFrame(benchmark::State& state) {
  test::TestApp app;
  test::Content().Sample().Script("GameMain.lua", kGame).Install();
  engine::Application::set_target_frame_rate(kFrameRate);
  test::StartGame(app);
  engine::GameObject::Find("UIRoot")->AddComponent<engine::Canvas>();
  app.RunSeconds(10);
  if (tz::EntityRender::GetRenderCount() < 208)
    return state.SkipWithError("the battle did not start");

  const auto started = std::chrono::steady_clock::now();
  bench::RunCountingAllocations(state, [&] { app.RunFrames(); });
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - started;
  state.counters["share"] = taken.count() / static_cast<double>(state.iterations()) * kFrameRate;
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(900);

const bench::Limit kShare("share of a 45 fps frame for 200 animated sprites, 8 lights and a screen",
                          "BattleFrame", "share", 0.1);

}  // namespace
