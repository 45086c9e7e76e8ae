/*
 * Checks cells, buildings and the attachments on cells: where they stand, how light reaches their
 * renderers, and how they fade, sway, grow and move. ReflorRender holds the grid of lit points
 * outside the models, and its passes bring them the light, which they write to property blocks
 * when it has changed. Instances are pooled and lent again, so some tests check that a model takes
 * over no old values and no longer writes to an instance it has lost. Others empty a block by
 * hand, to tell a new write from an old value.
 */
#include "assets/pools/game_model_pool.h"
#include "battle/models/lighting/reflor_render.h"
#include "battle/view/entity_render.h"
#include "core/frame/tz_timer.h"
#include "support/battle/model_test.h"

namespace tz {
namespace {

using engine::Vector3;
using test::Near;

// A cell's light shows on top, while fades and sway are read from side; dust stands for the
// particles that an attachment's light and fade must leave alone.
constexpr std::string_view kRock = R"({"children": [
  {"name": "top", "components": [{"type": "MeshRenderer"}]},
  {"name": "side", "components": [{"type": "MeshRenderer"}]},
  {"name": "dust", "components": [{"type": "ParticleSystem"}, {"type": "ParticleSystemRenderer"}]}]})";

class TerrainModelsTest : public test::ModelTest {
 protected:
  TerrainModelsTest() {
    content.Asset("Scenes/Prefabs/Cells/rock.template.json", kRock)
        .Asset("Scenes/Prefabs/Adhere/moss.template.json", kRock);
    StartBattle(test::FlatSketch(8, 8));
    ReflorRender::EnbleLight(true);
  }

  void ShowCell() { Show("TZ.CellModel(2, 3, 0, Side.Front, 'rock')"); }
  void ShowBuilding() { Show("TZ.BuildModel(2, 3, 0, Side.Right, 'rock', true)"); }
  // Red 1 at power 4, so a grid point right under the light reads 4.
  void AddRedLight(float x, float z) {
    RunLua("light = TZ.TzLight(1, 0, 0, 4, 1); light:AttachFaceAnchor(TZ.SimpleAnchor(" +
           std::to_string(x) + ", 0, " + std::to_string(z) + ", 0, 1))");
  }
  std::vector<float> Alphas(int frames) {
    return Record(frames, [&] { return Block("side").GetFloat("_MainAlpha"); });
  }
  std::vector<float> Sway() const {
    const engine::PropertyBlock& block = Block("side");
    return {block.GetFloat("_Swingrange"), block.GetFloat("_Power"), block.GetFloat("_XOffset"),
            block.GetFloat("_ZOffset")};
  }
};

TEST_F(TerrainModelsTest, CellsAndBuildingsStandAtTheirCellOffTheRenderList) {
  ShowCell();
  EXPECT_EQ(Part().parent()->name(), "CellsRoot");
  const Vector3 center = Part().position();
  EXPECT_TRUE(Near({center.x, 0, center.z}, {2.5f, 0, 3.5f}));
  ShowBuilding();
  EXPECT_EQ(Part().parent()->name(), "BuildsRoot");
  EXPECT_TRUE(Near(Part().position(), center));
  EXPECT_TRUE(Near(Part().forward(), engine::kRight));
  EXPECT_EQ(EntityRender::GetRenderCount(), 0);
}

TEST_F(TerrainModelsTest, EachCornerGlowsWithThePointThatLiesUnderIt) {
  // The four points are the corners of cell (2, 3). The light stands off its centre, about 1.1,
  // 1.8, 2.1 and 2.5 away from them, so a corner that takes the wrong point gets the wrong red.
  for (int x : {2, 3}) {
    for (int y : {3, 4}) ReflorRender::AddMeshor(x, y);
  }
  AddRedLight(1.5f, 2);
  const std::pair<const char*, Vector3> corners[] = {{"_Bottom_Left_Glow", {-0.5f, 0, -0.5f}},
                                                     {"_Bottom_Right_Glow", {0.5f, 0, -0.5f}},
                                                     {"_Top_Left_Glow", {-0.5f, 0, 0.5f}},
                                                     {"_Top_Right_Glow", {0.5f, 0, 0.5f}}};
  for (const std::string side : {"Front", "Back", "Left", "Right"}) {
    Show("TZ.CellModel(2, 3, 0, Side." + side + ", 'rock')");
    RunSeconds(0.1f);
    for (const auto& [glow, corner] : corners) {
      // The glow names belong to the cell's own frame, so the corner is turned with the cell
      // before the grid is asked. For an unturned cell around (2.5, 3.5), the bottom left comes to
      // (2, 3).
      const Vector3 place = Part().TransformPoint(corner);
      const float red = ReflorRender::GetColor({place.x, place.z}).x;
      EXPECT_GT(red, 0);
      EXPECT_NEAR(Block("top").GetColor(glow).r, red, 1e-4) << side << glow;
    }
    EXPECT_TRUE(Block("side").empty());
  }

  // Emptied by hand, so that writing even the same colours again would show.
  RendererOf("top").ClearPropertyBlock();
  RunLua("model:OnLighting(); assert(model.lightness.x > 0 and model.header == Side.Right)");
  EXPECT_TRUE(Block("top").empty()) << "nothing has changed, so nothing is written";
}

TEST_F(TerrainModelsTest, ACornerOffTheGridStaysUnlit) {
  ReflorRender::AddMeshor(99, 99);
  AddRedLight(99, 99);
  Show("TZ.CellModel(99, 99, 0, Side.Front, 'rock')");
  RunSeconds(0.1f);
  // The one point added, (99, 99), is the bottom left corner. The other three corners have no
  // point and get no value, not even black.
  EXPECT_EQ(Block("top").values().size(), 1u);
  EXPECT_GT(Block("top").GetColor("_Bottom_Left_Glow").r, 0);
}

TEST_F(TerrainModelsTest, ACellLitBeforeItsInstanceArrivedGlowsOnceItHasArrived) {
  ReflorRender::AddMeshor(2, 3);
  AddRedLight(2, 3);
  RunLua("model = TZ.CellModel(2, 3, 0, Side.Front, 'rock')");
  ASSERT_FALSE(Eval("model.gameItem"));
  // This pass lights the cell while it has no instance to write to. If the colour then counted as
  // written, the steady light would give no later reason to write it.
  ReflorRender::Process(0, 0);
  FinishLoading();
  RunSeconds(0.1f);
  instance = Eval("model.gameItem").As<engine::Handle<engine::GameObject>>();
  EXPECT_NEAR(Block("top").GetColor("_Bottom_Left_Glow").r, 4, 1e-4);
}

// A cell that takes over another's instance, whether that one was destroyed or lost it to the pool,
// writes all four corners in its first pass, dark ones too; the one that lost it writes none.
TEST_F(TerrainModelsTest, ACellOnAnInstanceThatAnotherHadLightsEveryCorner) {
  for (const bool taken_back : {false, true}) {
    SCOPED_TRACE(taken_back ? "taken back by the pool" : "destroyed");
    // These points cover the corners of both cells, (2, 3) and (5, 5), so the second cell's
    // corners are dark for want of light, not for want of a point.
    for (int x : {2, 3, 5, 6}) {
      for (int y : {3, 4, 5, 6}) ReflorRender::AddMeshor(x, y);
    }
    RunLua(
        "light = TZ.TzLight(1, 0, 0, 1, 1); light:AttachFaceAnchor(TZ.SimpleAnchor(2.5, 0, 3.5, 0, "
        "1))");
    ShowCell();
    RunSeconds(0.1f);
    ASSERT_GT(Block("top").GetColor("_Top_Right_Glow").r, 0);
    const engine::Handle<engine::GameObject> lent = instance;
    if (taken_back) {
      // Keeps the first model alive without its instance, so that it could still write when the
      // light moves below.
      RunLua("first = model");
      GameModelPool::Instance().HideAll();
    } else {
      RunLua("model:Destroy()");
    }

    // In the dark, under the same light.
    Show("TZ.CellModel(5, 5, 0, Side.Front, 'rock')");
    ASSERT_EQ(instance, lent);
    RunSeconds(0.1f);
    for (const char* glow :
         {"_Bottom_Left_Glow", "_Bottom_Right_Glow", "_Top_Left_Glow", "_Top_Right_Glow"}) {
      EXPECT_TRUE(Block("top").Has(glow)) << glow;
      EXPECT_EQ(Block("top").GetColor(glow).r, 0) << glow;
    }
    RunLua("light.position = Engine.Vector3(3, 0, 3.25)");  // the first cell's corners change
    RunSeconds(0.1f);
    EXPECT_EQ(Block("top").GetColor("_Top_Right_Glow").r, 0);
    // In the round that destroyed its model, first is nil. The light goes too, so that it does not
    // add to the next round's.
    RunLua(
        "model:Destroy(); TZ.GameRenderAdapt.RemoveLight(light); if first then first:Destroy() "
        "end");
    RunFrames();
  }
}

// An attachment writes its colour in every pass that finds a change, and in no other.
TEST_F(TerrainModelsTest, AnAttachmentIsLitAgainByEachChangeOfItsLight) {
  ShowCell();
  Show("TZ.CellAttachModel(TZ.CellAttachAnchor(model, 0, 1, 0, 0, 0, 0), 'moss', 1, 2, 3, 99)");
  AddRedLight(2, 3);
  RunLua("TZ.ReflorRender.AddReflor(model)");
  RunSeconds(0.1f);
  ASSERT_GT(Block("side").GetFloat("_Lightness"), 0);
  RendererOf("side").ClearPropertyBlock();
  RunSeconds(0.1f);
  EXPECT_TRUE(Block("side").empty()) << "nothing has changed, so nothing is written";

  // The new colour is as long as the old one, sqrt(0.36 + 0.64) = 1, so comparing strength alone
  // would miss it. The breathing light goes on changing, so its check needs the latest value to be
  // written and not just the first.
  const char* changes[] = {
      "light.color = Engine.Vector3(0, 0.6, 0.8)",
      "light.position = Engine.Vector3(2.5, 0, 3.25)",
      "TZ.GameRenderAdapt.SetDefaultLight(0.5, 0, 0)",
      "light:AttachAction(TZ.BreathLightAction(0.5, 1))",
      "extra = TZ.TzLight(0, 1, 0, 3, 1); extra:AttachFaceAnchor(TZ.SimpleAnchor(2, 0, 4, 0, 1))",
      "TZ.GameRenderAdapt.RemoveLight(extra)",
  };
  for (const char* change : changes) {
    RendererOf("side").ClearPropertyBlock();
    RunLua(change);
    RunSeconds(0.1f);
    const auto light = Eval("model.centerlight").As<Vector3>();
    // Colour and strength are written apart: a light of (0, 3, 4) would give the hue (0, 0.6, 0.8)
    // and the lightness 5.
    const engine::Color hue = Block("side").GetColor("_base_color");
    EXPECT_TRUE(Near({hue.r, hue.g, hue.b}, engine::Normalized(light))) << change;
    EXPECT_FLOAT_EQ(Block("side").GetFloat("_Lightness"), engine::Magnitude(light)) << change;
  }
}

TEST_F(TerrainModelsTest, CellsAndBuildingsFadeAndSwayByTheirOwnNumbers) {
  using testing::ElementsAre;
  ShowCell();
  RunLua("model:Transparent()");
  // A cell fades between 0.8 and 0.3, in 20 steps of 0.025.
  EXPECT_THAT(Alphas(21), Ramps(0.775f, 0.3f, 20, 1));
  RunLua("model:Transparent(); model:NormalShow(); model:Shake()");
  EXPECT_THAT(Alphas(21), Ramps(0.325f, 0.8f, 20, 1));
  EXPECT_THAT(Sway(), ElementsAre(0.03f, 16, 0.03f, 0));

  ShowBuilding();
  RunLua("model:Transparent()");
  // A building fades between 0.9 and 0.5, in 20 steps of 0.02.
  EXPECT_THAT(Alphas(21), Ramps(0.88f, 0.5f, 20, 1));
  RunLua("model:NormalShow(); model:Shake()");
  // The 20 frames of rest after the ramp bring the sway to its 40th frame, where it still runs;
  // four frames later it has died down.
  EXPECT_THAT(Alphas(40), Ramps(0.52f, 0.9f, 20, 20));
  EXPECT_THAT(Sway(), ElementsAre(0.07f, 16, -0.03f, -0.1f));
  RunFrames(4);
  EXPECT_THAT(Sway(), ElementsAre(0.01f, 0, 0, 0));
}

TEST_F(TerrainModelsTest, GrowthIsSizedByTheFrameRate) {
  ShowCell();
  const auto height = [&] { return Part("top").local_scale().y; };
  // Growth takes 20 steps of 0.045 at a rate of 45, or when the rate is -1, and 4 steps of 0.225
  // at 10. The call itself sets the height to 0.1, but the ramp counts from 0, so its first frame
  // gives 0.045 and not 0.145.
  for (const auto& [rate, steps] : {std::pair(-1, 20), {45, 20}, {10, 4}}) {
    engine::Application::set_target_frame_rate(rate);
    RunLua("model:Growing()");
    EXPECT_FLOAT_EQ(height(), 0.1f);
    EXPECT_THAT(Record(steps + 1, height), Ramps(0.9f / steps, 0.9f, steps, 1)) << rate;
  }
  // Even at this rate there has to be one step, and it leads straight to the full height.
  engine::Application::set_target_frame_rate(1);
  RunLua("model:Growing()");
  RunFrames();
  EXPECT_FLOAT_EQ(height(), 0.9f);
}

TEST_F(TerrainModelsTest, ARampEndsWithItsModel) {
  ShowCell();
  RunLua("model:Transparent()");
  RunFrames();
  // Checked while the ramp runs, since otherwise a misspelt name would let the check after Destroy
  // pass.
  EXPECT_TRUE(TzTimer::Instance().HaseTimer("CellModelTransparent1"));
  RunLua("model:Destroy()");
  RunFrames(2);
  EXPECT_TRUE(Block("side").empty());
  EXPECT_FALSE(TzTimer::Instance().HaseTimer("CellModelTransparent1"));
}

TEST_F(TerrainModelsTest, ACellIsRenderedOnlyWhileItMoves) {
  ShowCell();
  const Vector3 home = Part().position();
  // The anchor's -1 puts the cell one unit below its home, and Translate lifts it by 1: it is
  // halfway after 15 frames and home by the 35th. The second Translate comes during the first and
  // changes nothing, or the cell would end 0.1 too high.
  RunLua(R"(
    model:Translate(0, 1, 0, 1); model:StartUpDown(1)  -- not under its own anchor
    model:AttachFaceAnchor(TZ.CellTransformAnchor(2, 3, 0, Side.Front, -1))
    TZ.EntityRender.DetachAllAnchor()
    assert(model.header == Side.None)
    model:Translate(0, 1, 0, 2); model:Translate(0, 1.1, 0, 2)
  )");
  RunFrames(15);
  EXPECT_TRUE(Near(Part().position(), home - engine::kUp * 0.5f, 0.01f));
  RunFrames(20);
  EXPECT_TRUE(Near(Part().position(), home));
  EXPECT_EQ(EntityRender::GetRenderCount(), 0);

  RunLua(R"(
    model:DetachFaceAnchor()
    model:AttachFaceAnchor(TZ.CellShakeAnchor(2, 3, 0, Side.Front, 0.1))
    model:StartUpDown(1)
  )");
  // Under the shake anchor StartUpDown does take hold, unlike the call at the start, and the cell
  // drops far below the map.
  RunSeconds(7);
  EXPECT_LT(Part().position().y, -10);
}

TEST_F(TerrainModelsTest, AnAttachmentIsLitAndFadedApartFromItsParticles) {
  ShowCell();
  const Vector3 cell = Part().position();
  Show("TZ.CellAttachModel(TZ.CellAttachAnchor(model, 0, 1, 0, 0, 0, 0), 'moss', 1, 2, 3, 99)");
  EXPECT_TRUE(Near(Part().position(), cell + engine::kUp));
  EXPECT_TRUE(Near(Part().local_scale(), {1, 2, 3}));

  AddRedLight(2, 3);
  RunLua("TZ.ReflorRender.AddReflor(model); model:Transparent()");
  RunSeconds(0.1f);
  EXPECT_EQ(Block("side").GetFloat("_Alpha"), 0.5f);
  EXPECT_FLOAT_EQ(Block("side").GetFloat("_Lightness"), Eval("model.centerlight.x").As<float>());
  EXPECT_TRUE(Block("dust").empty());

  // Black has no direction to take a hue from, so the last red stays in the block while the alpha
  // still changes.
  RunLua("light.power = 0; model:NormalShow()");
  RunSeconds(0.1f);
  EXPECT_NEAR(Block("side").GetColor("_base_color").r, 1, 1e-5) << "darkness writes nothing";
  EXPECT_EQ(Block("side").GetFloat("_Alpha"), 1);
  RunLua("model:Destroy()");
  EXPECT_TRUE(Block("side").empty());
}

TEST_F(TerrainModelsTest, AnAttachmentOnAnInstanceThatThePoolTookBackStartsUnlit) {
  ShowCell();
  RunLua("cell = model");
  const std::string attachment =
      "TZ.CellAttachModel(TZ.CellAttachAnchor(cell, 0, 1, 0, 0, 0, 0), 'moss', 1, 1, 1, 0)";
  Show(attachment);
  AddRedLight(2, 3);
  RunLua("TZ.ReflorRender.AddReflor(model); first = model");
  RunSeconds(0.1f);
  ASSERT_GT(Block("side").GetFloat("_Lightness"), 0);
  const engine::Handle<engine::GameObject> lent = instance;
  GameModelPool::Instance().HideAll();

  Show(attachment);
  ASSERT_EQ(instance, lent);
  EXPECT_TRUE(Block("side").empty());
  // The new attachment was not passed to AddReflor but the first one was, so a colour here could
  // come from the first still writing to the instance it lost.
  RunLua("light.color = Engine.Vector3(0, 1, 0)");
  RunSeconds(0.1f);
  EXPECT_TRUE(Block("side").empty()) << "the first attachment lights it no more";
}

}  // namespace
}  // namespace tz
