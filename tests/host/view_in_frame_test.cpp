/*
 * Checks that the ordinary game loop also steps the battle view, and in the right order. The Lua
 * function Fight sets up the map, light, sprite callback and camera; a Witness then joins the
 * scene and writes down how the frames call it. The camera is moved away in between, so that the
 * Witness can tell whether the camera was stepped before it.
 */
#include "battle/models/lighting/reflor.h"
#include "battle/models/sequences/active_manager.h"
#include "host/lua_manager.h"
#include "support/battle/map_template.h"
#include "support/battle/view_stage.h"
#include "support/engine/engine_test.h"
#include "support/host/running_game.h"

namespace tz {
namespace {

using ViewInFrameTest = test::EngineTest;

// Notes its steps, and where the camera stands at the first of them.
struct Witness : Reflor {
  explicit Witness(engine::Transform& camera) : Reflor(nullptr, false, true), camera(camera) {}

  // The test puts the camera at the origin, so a height above 0 means that the camera has already
  // followed in this frame; "early" means that it has not.
  void Render(float, float) override { steps += camera.position().y > 0 ? "render " : "early "; }
  void LateUpdate() override { steps += "late "; }
  void OnLighting() override { ++lightings; }

  engine::Transform& camera;
  std::string steps;
  int lightings = 0;
};

TEST_F(ViewInFrameTest, TheGamesFramesStepTheBattleView) {
  test::Content()
      .Asset(test::MapFile(1), test::MapTemplate(test::FlatSketch(9, 9)))
      .Script("Common/Main.lua", "")
      .Script("GameMain.lua", R"(
        local TZ, cells = Vek.TZ, 0
        GameMain = {ActiveConfig = {hero = {idle = {}}}, Start = function() end}
        function Cells() return cells end
        function Fight()
          TZ.BattleSceneAdapt.InitMapData(1, 3)
          TZ.ReflorRender.EnbleLight(true)
          TZ.TzLight(1, 1, 1, 2, 1)
          TZ.RenderAreaAdapt.SetSpriteRenderCallback(nil, function() cells = cells + 1 end)
          TZ.CameraManager.Instance:SetCameraPosition(4, 4, 0, 0, 9, -3, false, 1, 1)
          TZ.CameraManager.Instance:SetFollowTruckStrategy(4, 4, 0, 0, 9, -3, 0, false)
        end)")
      .Install();
  engine::Transform& camera = test::AddMainCamera();
  test::StartGame(*this);
  // The nested keys hero and idle are joined into the one name hero_idle.
  EXPECT_TRUE(ActiveManager::Instance().GetActiveVo("hero_idle"));

  LuaManager::Instance().GetFunction("Fight").Call();
  // Must come after Fight, which places the camera itself, and before the frames.
  camera.set_position({});
  const auto witness = Entity::Make<Witness>(camera);
  RunFrames(2);
  EXPECT_EQ(witness->steps, "render late render late ");
  EXPECT_GT(witness->lightings, 0);
  // cells counts the calls of the sprite callback, so this also proves that the area was drawn.
  EXPECT_EQ(LuaManager::Instance().GetFunction("Cells").Call().As<int>(), 9);
}

}  // namespace
}  // namespace tz
