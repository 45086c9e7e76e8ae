#include <cstdlib>

#include "battle/models/lighting/reflor_render.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "support/battle/model_test.h"
#include "support/desktop/screen.h"
#include "ui/controls/c_texture.h"

namespace tz {
namespace {

using engine::Color;
using engine::Vector3;

// A grey floor of 8 by 8 cells, whose top is at height 1, under a slanting camera.
class DrawnModelsTest : public test::ModelTest {
 protected:
  DrawnModelsTest() {
    engine::Device::Get().screen_width = 640;
    engine::Device::Get().screen_height = 400;
    // The hut's box reaches from 0.5 below its origin to 0.1 above it, and the hero's cylinder
    // stands on its origin. The sector has no mesh here, as the model must supply it; it is raised
    // by 0.02 to keep it clear of the floor it lies on.
    content
        .Asset("Scenes/Prefabs/Cells/floor.template.json", R"({"components": [
          {"type": "MeshFilter", "sharedMesh": {"shape": "Box"}},
          {"type": "MeshRenderer", "sharedMaterial": {"shader": "Model/Cell", "_MainColor": "#707070"}}]})")
        .Asset("Scenes/Prefabs/Cells/hut.template.json", R"({"components": [
          {"type": "MeshFilter", "sharedMesh": {"shape": "Box", "size": [0.6, 0.6, 0.6], "center": [0, -0.2, 0]}},
          {"type": "MeshRenderer", "sharedMaterial": {"shader": "Model/Building", "_MainColor": "#c05050"}}]})")
        .Asset("Actor/Prefabs/Pre_hero.template.json", R"({"components": [
          {"type": "SkinnedMeshRenderer",
           "sharedMesh": {"shape": "Cylinder", "size": [0.8, 1.5, 0.8], "center": [0, 0.75, 0]},
           "sharedMaterial": {"shader": "Model/Character", "_MainColor": "#00ff00"}}]})")
        .Asset("Effect/Prefabs/Pre_sector.template.json", R"({"children": [{"components": [
          {"type": "Transform", "localPosition": [0, 0.02, 0]}, {"type": "MeshFilter"},
          {"type": "MeshRenderer", "sharedMaterial": {"shader": "Particles/Blended"}}]}]})");
    StartBattle(test::FlatSketch(8, 8));
    ReflorRender::EnbleLight(true);
    // The light gets 9 by 9 points, one more each way than the 8 by 8 cells. CellModel takes the
    // height last, so the Lua cell (x, y, z) is at (x, z, y) in engine coordinates.
    RunLua(R"(
      for x = 0, 8 do for y = 0, 8 do TZ.ReflorRender.AddMeshor(x, y) end end
      for x = 0, 7 do for y = 0, 7 do TZ.CellModel(x, y, 0, (x + y) % 4 + 1, 'floor') end end
    )");
    // The interface actors share the scene with the battle, so the main camera must leave out
    // their layer.
    engine::Camera::main()->set_culling_mask(~(1 << kInterfaceLayer));
    camera.set_position({4, 7, -2});
    camera.LookAt({4, 1, 3.5f});
  }

  // With TZ_SCREENSHOTS naming a folder, the picture is kept there.
  void Look(const std::string& name) {
    // Models must be loaded before they can be drawn; the 30 frames after that give fades time to
    // finish.
    FinishLoading();
    RunFrames(30);
    screen.Capture();
    if (const char* folder = std::getenv("TZ_SCREENSHOTS"))
      screen.Save(folder + ("/" + name + ".png"));
  }
  // Projects a point of the world with the main camera and reads that pixel of the last capture,
  // so call Look first.
  Color At(Vector3 place) const {
    return screen.At(engine::Camera::main()->WorldToScreenPoint(place));
  }

  test::Screen screen;
};

TEST_F(DrawnModelsTest, LightFadesAndInterfaceActorsReachTheScreen) {
  const Vector3 lit(1.5f, 1, 2.5f), unlit(7, 1, 7), chest(5, 2, 3);
  RunLua("hero = TZ.SpriteModel(TZ.SimpleAnchor(5, 1, 3, 0, 1), 'hero')");
  Look("plain");
  // Taken before the light and the fade, as the measure for what follows.
  const Color floor = At(lit), hero = At(chest);
  EXPECT_NEAR(floor.r, floor.g, 0.02);
  EXPECT_LT(hero.r, 0.05);

  SetGlobal("widget",
            test::MakeWidget<CTexture>(interface.transform(), "picture", {10, 270, 120, 120}));
  // The anchor puts a red light over `lit`, while `unlit` lies outside its reach and must keep its
  // shade.
  RunLua(R"(
    TZ.TzLight(1, 0, 0, 3, 1):AttachFaceAnchor(TZ.SimpleAnchor(1.5, 1, 2.5, 0, 1))
    hero:Stealth()
    TZ.TextureManager.Instance:SetRenderTexture(widget, 'hero', 120, 120)
  )");
  Look("lit");
  EXPECT_GT(At(lit).r, At(lit).g + 0.2f);
  EXPECT_NEAR(At(unlit).r, floor.r, 0.02);
  // The hero has almost no red of its own, so at half transparency the red that remains is half of
  // the floor's.
  EXPECT_NEAR(At(chest).r, floor.r / 2, 0.05) << "half of the floor shows through";
  // In green the hero adds more than the floor loses, so the mixture is brighter than the floor
  // alone.
  EXPECT_GT(At(chest).g, floor.g);
  // The widget covers 10 to 130 across and 270 to 390 up. The actor fills its middle, and near the
  // left edge the background shows.
  EXPECT_GT(screen.At({70, 310}).g, screen.At({70, 310}).b + 0.3f);
  EXPECT_TRUE(screen.Shows({15, 310}, engine::Camera::main()->background_color()));
}

TEST_F(DrawnModelsTest, ACellOrBuildingShownAgainLooksLikeOneNeverFaded) {
  // Two columns of two cells and a building; the first fades out and comes back.
  RunLua(R"(
    faded, kept = {}, {}
    for _, column in ipairs({{2, faded}, {5, kept}}) do
      local x, models = column[1], column[2]
      for z = 1, 2 do table.insert(models, TZ.CellModel(x, 4, z, Side.Front, 'floor')) end
      table.insert(models, TZ.BuildModel(x, 4, 3, Side.Front, 'hut', false))
    end
    function Each(operation) for _, model in ipairs(faded) do model[operation](model) end end
  )");
  // The cells at heights 1 and 2 end at 3. The hut's origin is at 3.5 and its box reaches 0.1
  // higher, to 3.6. The second column is 3 further along x.
  const Vector3 cell_top(2.5f, 3, 4.5f), hut_top(2.5f, 3.6f, 4.5f), beside(3, 0, 0);
  // Compares the two columns within one picture, so nothing needs to be known about the shade
  // itself.
  const auto same = [&](Vector3 place) {
    const Color a = At(place), b = At(place + beside);
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.02f;
  };
  Look("columns");
  // If the columns differed from the start, the comparisons below would mean nothing.
  ASSERT_TRUE(same(cell_top) && same(hut_top));
  EXPECT_GT(At(hut_top).r, At(hut_top).g + 0.3f) << "the hut stands on the column";

  RunLua("Each('Transparent')");
  Look("faded");
  EXPECT_FALSE(same(cell_top));
  EXPECT_FALSE(same(hut_top));

  RunLua("Each('NormalShow')");
  Look("shown");
  EXPECT_TRUE(same(cell_top)) << "at an alpha of 0.8";
  EXPECT_TRUE(same(hut_top)) << "at an alpha of 0.9";
}

TEST_F(DrawnModelsTest, APortraitShowsItsActorAndNothingOfTheBattleAroundIt) {
  // Cells where the first portrait's actor stands, at x = 10, on the battle's own layer.
  RunLua(R"(
    for x = 9, 10 do for y = -1, 2 do for z = 0, 1 do TZ.CellModel(x, y, z, Side.Front, 'floor') end end end
  )");
  SetGlobal("widget",
            test::MakeWidget<CTexture>(interface.transform(), "picture", {10, 270, 120, 120}));
  RunLua("TZ.TextureManager.Instance:SetRenderTexture(widget, 'hero', 120, 120)");
  Look("portrait");
  const Color sky = engine::Camera::main()->background_color();
  EXPECT_GT(screen.At({70, 310}).g, screen.At({70, 310}).b + 0.3f) << "the actor";
  // The points lie just inside the corners of the widget, beside the actor. A portrait camera that
  // saw the battle's layer would show grey cells there.
  for (const engine::Vector2& corner :
       {engine::Vector2(15, 280), {15, 380}, {125, 280}, {125, 380}}) {
    EXPECT_TRUE(screen.Shows(corner, sky)) << corner.x << ", " << corner.y;
  }
}

TEST_F(DrawnModelsTest, ASectorStopsAtAnObstacleAndAMirrorReflects) {
  SetGlobal("caster", test::PutSprite(2.5, 1.5)->uid());
  // The area starts from the caster at (2.5, 1.5), and the hero stands at the far part of the
  // mirror that is laid below.
  RunLua(R"(
    area = TZ.SpriteSkillAreaModel(TZ.SpriteSkillAreaAnchor(caster, 4, false), 'sector', 4, 4, 0, 0.06)
    TZ.SpriteModel(TZ.SimpleAnchor(6, 1.1, 3, 0, 1), 'hero')
  )");
  // The mirror lies 0.02 above the floor, so that the floor does not cover it.
  test::Spawn(R"({"components": [{"type": "Transform", "localPosition": [6, 1.02, 2]},
    {"type": "MeshFilter", "sharedMesh": {"shape": "Plane", "size": [2, 1, 3]}},
    {"type": "MeshRenderer", "sharedMaterial": {"shader": "Model/Mirror"}}, {"type": "Lumex_Mirror"}]})");
  for (int frame = 0; frame < 20; ++frame) {
    // The obstacle is given in thousandths: (2000, 4000) is the cell that begins at x = 2 and 4
    // along the sector's way.
    RunLua("area:ShowModel(); area:MoveInput(0, 1, {Engine.Vector3(2000, 4000, 0)})");
    RunFrames();
  }
  Look("sector");
  // At 3.5, before the obstacle, the floor is tinted blue. At 5, behind it, red and blue are
  // equal, as on the bare grey floor.
  EXPECT_GT(At({2.5f, 1, 3.5f}).b, At({2.5f, 1, 3.5f}).r + 0.3f);
  EXPECT_NEAR(At({2.5f, 1, 5}).b, At({2.5f, 1, 5}).r, 0.02);
  // This spot is nearer to the camera than the hero, so green here is the reflection and not the
  // hero itself.
  EXPECT_GT(At({5.7f, 1, 2.2f}).g, At({5.7f, 1, 2.2f}).b + 0.2f);
}

}  // namespace
}  // namespace tz
