/*
 * Drives the light renderer from Lua and C++ and checks the colours that come out. The fixture
 * lays a row of grid points along y 10, and its Lua function Light puts lights over that row.
 * Colours are read in two ways that can differ: a grid point holds the colour of its last refresh,
 * while ReflorRender::GetColor works one out from the lights as they are. Later tests count calls
 * of OnLighting to show when Process passes over an entity because nothing it reads has changed.
 */
#include <fmt/core.h>

#include "battle/models/lighting/light_action.h"
#include "battle/models/lighting/power_light_actions.h"
#include "battle/models/lighting/reflor.h"
#include "battle/models/lighting/reflor_render.h"
#include "battle/models/lighting/tz_light.h"
#include "support/battle/view_test.h"

namespace tz {
namespace {

using engine::Vector3;
using test::Near;

class LightingTest : public test::ViewTest {
 protected:
  LightingTest() {
    RunLua(R"(
      TZ.ReflorRender.EnbleLight(true)
      for x = 0, 19 do TZ.ReflorRender.AddMeshor(x, 10) end
      function Light(x, ...)
        local light = TZ.TzLight(...)
        assert(TZ.GameRenderAdapt.AddLight(light, nil, TZ.SimpleAnchor(x, 5, 10, 0, 0)))
        light:DetachFaceAnchor()
        return light
      end)");
  }

  // Reads the colour stored in the point, so a change that does not refresh the point stays
  // unseen. x must be 0 to 19, or Get finds no point to index.
  Vector3 PointColor(int x) {
    RunFrames(2);  // at least one fixed step
    return Eval(fmt::format("TZ.ReflorRender.meshMeshor:Get({}, 10).color", x)).As<Vector3>();
  }
};

TEST_F(LightingTest, LightsFadeWithDistanceAndMixByWeight) {
  // Power 4 over decay 1 gives a reach of 4, and light falls with the square of distance: 4 * (1 -
  // 4/16) = 3 at distance 2, and 0 at distance 4.
  RunLua("red = Light(10, 9, 0, 0, 4, 1)");
  EXPECT_TRUE(Near(PointColor(10), {4, 0, 0}));
  EXPECT_TRUE(Near(PointColor(12), {3, 0, 0}));
  EXPECT_TRUE(Near(PointColor(14), {}));

  // Overlapping lights are weighted by their power at the point: red gives 4 * 4/5 = 16/5, green 1
  // * 1/5. The default light is added on top unweighted.
  RunLua("TZ.GameRenderAdapt.SetDefaultLight(0, 0, 0.5); green = Light(10, 0, 1, 0, 1, 1)");
  EXPECT_TRUE(Near(PointColor(10), {16 / 5.0, 1 / 5.0, 0.5}));
  EXPECT_TRUE(Near(ReflorRender::GetColor({50, 50}), {0, 0, 0.5}));

  RunLua(R"(
    local reaches, color, power = red:GetLight(Engine.Vector2(12, 10))
    assert(reaches and color.x == 1 and power == 3)
    TZ.GameRenderAdapt.RemoveDefaultLight()
    TZ.GameRenderAdapt.RemoveLight(red))");
  EXPECT_TRUE(Near(PointColor(10), {0, 1, 0}));
  EXPECT_EQ(ReflorRender::GetLightCount(), 1);
}

TEST_F(LightingTest, APointKeepsItsColourUntilALightMoves) {
  RunLua("light = Light(10, 1, 0, 0, 4, 1)");
  EXPECT_NEAR(PointColor(10).x, 4, 1e-4);
  // A new power alone does not refresh the grid: the point keeps 4 while GetColor already gives 2.
  // A move of 0.001 is enough to refresh it.
  RunLua("light.power = 2");
  EXPECT_NEAR(PointColor(10).x, 4, 1e-4);
  EXPECT_NEAR(ReflorRender::GetColor({10, 10}).x, 2, 1e-4);
  RunLua("light.position = Engine.Vector3(10.001, 0, 10)");
  EXPECT_NEAR(PointColor(10).x, 2, 1e-4);

  RunLua("light.position = Engine.Vector3(-0.5, 0, 10)");
  EXPECT_EQ(PointColor(10).x, 0);
  EXPECT_GT(PointColor(0).x, 0);
  EXPECT_EQ(Eval("light.cellposition.x"), 0);
}

TEST_F(LightingTest, ANewPointJoinsTheLightsWhoseSquareCoversIt) {
  RunLua(R"(
    light = Light(10, 1, 0, 0, 3.5, 1)
    function Renew() for x = 13, 14 do TZ.ReflorRender.DelMeshor(x, 10); TZ.ReflorRender.AddMeshor(x, 10) end end)");
  // The square holds whole cells: reach 3.5 gives offsets -3 to 3, so 7 * 7 = 49. Power 9 does not
  // widen it, so point 13, added again, gets 9 * (1 - 9/81) = 8, while 14 gets nothing.
  RunFrames(2);
  RunLua(R"(
    assert(light:CheckMeshSharp(3, -3) and not light:CheckMeshSharp(4, 0) and light.m_sharp.Count == 49)
    light.power = 9
    Renew())");
  EXPECT_NEAR(PointColor(13).x, 8, 1e-4);
  EXPECT_EQ(PointColor(14).x, 0);

  RunLua("light.m_sharp = {TZ.TzVector2(4, 0)}; Renew()");
  EXPECT_EQ(PointColor(13).x, 0);
  EXPECT_NEAR(PointColor(14).x, 9 * 65 / 81.0, 1e-4) << "a square that a script wrote";
  RunLua("light:CreateMeshSharp(3); Renew()");
  EXPECT_NEAR(PointColor(13).x, 8, 1e-4);
}

TEST_F(LightingTest, TheGridIsOneValueToScripts) {
  RunLua(R"(
    local grid = TZ.ReflorRender.meshMeshor
    assert(grid == TZ.ReflorRender.meshMeshor and rawequal(grid, TZ.ReflorRender.meshMeshor))
    assert(grid:Get(3, 10) == grid:Get(3, 10) and grid:Get(3, 11) == nil))");
}

TEST_F(LightingTest, AnActionRunsInEveryPassUntilItIsDetached) {
  struct Dimmer : LightAction {
    void Update(float, float tick) override { light()->set_power(light()->power() - 100 * tick); }
  };
  const auto light = Entity::Make<TzLight>(1, 0, 0, 3, 1);
  const auto action = std::make_shared<Dimmer>();
  light->AttachAction(action);
  // The action works on the current power, so its steps add up: 3 - 100 * 0.02 = 1, then 1 - 2,
  // which is held at 0. Detaching it brings back the basic 3.
  ReflorRender::Process(0, 0.02f);
  EXPECT_EQ(light->power(), 1);
  ReflorRender::Process(0, 0.02f);
  EXPECT_EQ(light->power(), 0);
  light->DetachAction();
  ReflorRender::Process(0, 0.02f);
  EXPECT_EQ(light->power(), 3);
  EXPECT_FALSE(action->light());
}

// Counts its lightings.
struct Counter : Reflor {
  Counter() : Reflor(nullptr, true, true) {}
  void OnLighting() override { ++passes; }
  int passes = 0;
};

TEST_F(LightingTest, APassLightsAnEntityAgainOnlyAfterSomethingItReadsHasChanged) {
  const auto lit = Entity::Make<Counter>();
  RunLua("light = Light(10, 1, 0, 0, 4, 1); other = Light(3, 0, 1, 0, 1, 1)");
  ReflorRender::Process(0, 0);
  ASSERT_EQ(lit->passes, 1);
  ReflorRender::Process(0, 0);
  EXPECT_EQ(lit->passes, 1) << "nothing has changed";

  // The entries run in order on the same lights and build on each other: the point at (5, 5) must
  // be added before it can be deleted.
  const std::string changes[] = {
      "light.position = Engine.Vector3(10.000001, 5, 10)",  // too little for the points to notice
      "light.position = Engine.Vector3(12, 5, 10)",
      "light.cellposition = TZ.TzVector2(5, 10)",
      "light.color = Engine.Vector3(0, 0, 1)",
      "light.power = 2",
      "light.decay = 0.5",
      "light.m_sharp = {TZ.TzVector2(1, 0)}",
      "light:CreateMeshSharp(1)",
      "light:UpdateMeshor(TZ.ReflorRender.meshMeshor:Get(12, 10))",
      "light:AttachAction(TZ.LightAction())",  // back to the basic values
      "TZ.ReflorRender.AddMeshor(5, 5)",
      "TZ.ReflorRender.DelMeshor(5, 5)",
      "TZ.ReflorRender.meshsize = 50",
      "TZ.GameRenderAdapt.SetDefaultLight(0, 0, 1)",
      "TZ.GameRenderAdapt.RemoveDefaultLight()",
      "TZ.TzLight(1, 1, 1, 1, 1)",
      "TZ.GameRenderAdapt.RemoveLight(other)",
  };
  for (const std::string& change : changes) {
    const int before = lit->passes;
    RunLua(change);
    ReflorRender::Process(0, 0);
    EXPECT_EQ(lit->passes, before + 1) << change;
    ReflorRender::Process(0, 0);
    EXPECT_EQ(lit->passes, before + 1) << change << ", and then nothing";
  }

  // The first lighting, the 17 changes above and this move make 19.
  lit->set_position({1, 0, 1});
  ReflorRender::Process(0, 0);
  EXPECT_EQ(lit->passes, 19) << "the entity moved";
  RunLua("light.power = light.power; light.position = light.position");
  ReflorRender::Process(0, 0);
  EXPECT_EQ(lit->passes, 19) << "writing the values there are";
}

TEST_F(LightingTest, AnEntityIsLitInEveryPassInWhichAnActionChangesALight) {
  const auto lit = Entity::Make<Counter>();
  const auto flash = Entity::Make<TzLight>(1, 0, 0, 3, 1);
  flash->AttachAction(std::make_shared<BoomLightAction>(0, 0, 4));
  std::vector<float> powers;
  for (int i = 0; i < 4; ++i) {
    ReflorRender::Process(0, 0.02f);
    powers.push_back(flash->power());
  }
  // The first pass sees power 4 and the second the drop to 0; the other two change nothing, so
  // they light nothing.
  EXPECT_EQ(powers, std::vector<float>({4, 0, 0, 0}));
  EXPECT_EQ(lit->passes, 2) << "not once the flash is over";

  flash->AttachAction(std::make_shared<BreathLightAction>(1, 1));
  for (int i = 0; i < 3; ++i) ReflorRender::Process(0, 0.02f);
  EXPECT_EQ(lit->passes, 5);
}

TEST_F(LightingTest, OnlyWhatIsMadeWhileItIsOnIsLitAndOnlyWhileALightExists) {
  const auto lit = Entity::Make<Counter>();
  // The Counter and the light made while lighting is off stay out even after it is on again, so
  // the next pass has no light to work with.
  ReflorRender::EnbleLight(false);
  const auto unlit = Entity::Make<Counter>();
  Entity::Make<TzLight>(1, 0, 0, 3, 1);
  ReflorRender::EnbleLight(true);
  ReflorRender::Process(0, 0);
  EXPECT_EQ(lit->passes, 0);

  Entity::Make<TzLight>(1, 0, 0, 3, 1);
  ReflorRender::Process(0, 0);
  EXPECT_TRUE(Near(lit->centerlight(), {3, 0, 0}));
  lit->Destroy();
  ReflorRender::Process(0, 0);
  EXPECT_EQ(lit->passes, 1);
  EXPECT_EQ(unlit->passes, 0);
  EXPECT_EQ(ReflorRender::GetReflorCount(), 0);
}

TEST_F(LightingTest, AnEndlessReachAndAPlaceOffTheGridAreScriptErrors) {
  // The numbers are power and decay, and the reach is their quotient: 4/0 is infinite, 0/0 is not
  // a number, and 1001 is too far. A refused light must not stay registered, hence the count of 0.
  for (const char* numbers : {"4, 0", "0, 0", "1001, 1", "0/0, 1"}) {
    ExpectLuaError(fmt::format("TZ.TzLight(1, 0, 0, {})", numbers), "reach");
  }
  EXPECT_EQ(ReflorRender::GetLightCount(), 0);
  ExpectLuaError("TZ.TzLight(1, 0, 0, -1e30, 1):CreateMeshSharp(1e30)", "reach");
  ExpectLuaError("TZ.ReflorRender.AddMeshor(100, 0)", "outside");
  ExpectLuaError("TZ.ReflorRender.DelMeshor(0, -1)", "outside");
  ExpectLuaError(
      "TZ.ReflorRender.AddReflorEx(TZ.TzRenderModel(TZ.SimpleAnchor(1, 100, 1, 0, 0)), true)",
      "outside");
}

}  // namespace
}  // namespace tz
