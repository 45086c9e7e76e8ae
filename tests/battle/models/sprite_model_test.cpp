/*
 * Drives a character model through Lua and checks what reaches its bones, animator, property
 * blocks and materials. The fixture loads the hero, a table of named sequences and an ice
 * material, then shows the model. Tests alternate calls with frames, since turns, fades and shakes
 * advance frame by frame. Several read the instance again after Destroy, because the model has to
 * leave it without its own colours, turns and materials.
 */
#include "engine/render/animation/animator.h"
#include "support/battle/model_test.h"

namespace tz {
namespace {

using engine::Color;
using test::Near;

// The animation poses the spine in every frame, and never the hips.
constexpr std::string_view kHero = R"({
  "components": [{"type": "Animator", "controller": {"layers": [
    {"defaultState": "Stand", "states": [{"name": "Stand", "length": 1, "loop": true, "tracks": [
      {"path": "Bip001/Bip001 Spine", "rotation": [{"time": 0, "value": [0, 10, 0]}]}]}]},
    {"states": [{"name": "Run", "length": 1, "loop": true}, {"name": "Back", "length": 1, "loop": true}]},
    {"states": [{"name": "Wave", "length": 1}]}]}}],
  "children": [
    {"name": "Bip001", "components": [{"type": "Transform", "localPosition": [0, 1, 2]}],
     "children": [{"name": "Bip001 Spine"}]},
    {"name": "body", "components": [{"type": "SkinnedMeshRenderer", "sharedMaterial": "Actor/skin.material.json"}]},
    {"name": "head", "components": [{"type": "SkinnedMeshRenderer", "sharedMaterial": "Actor/skin.material.json"}]},
    {"name": "sword", "components": [{"type": "MeshRenderer", "sharedMaterial": "Actor/skin.material.json"}]}]
})";
constexpr std::string_view kSpine = "Bip001/Bip001 Spine";

class SpriteModelTest : public test::ModelTest {
 protected:
  SpriteModelTest() {
    content.Asset("Actor/Prefabs/Pre_hero.template.json", kHero)
        .Asset("Actor/skin.material.json",
               R"({"shader": "Model/Character", "_MainColor": "#00ff00"})")
        .Asset("Perfor/Materials/ice.material.json",
               R"({"shader": "Model/Character", "_MainColor": "#0000ff"})")
        .Asset("Effect/Prefabs/Pre_spark.template.json", "{}");
    StartLoader();
    // flick is wave without a duration, and spark has a duration but is an effect; the test of
    // turns without a time needs both.
    SetSequences(R"({hero = {
      run = {{type = "anim", name = "Run", speed = 1, layer = 1}},
      run_f = {{type = "anim", name = "Back", speed = 1, layer = 1}},
      wave = {{type = "anim", name = "Wave", speed = 1, layer = 2, duration = 0.5}},
      flick = {{type = "anim", name = "Wave", speed = 1, layer = 2}},
      spark = {{type = "effect", name = "spark", speed = 1, duration = 0.1}},
    }})");
    Show("TZ.SpriteModel(Here(), 'hero')");
  }

  // In (-180, 180].
  float Yaw(std::string_view bone) const {
    const engine::Vector3 forward = Part(bone).forward();
    return std::atan2(forward.x, forward.z) * engine::kRad2Deg;
  }
  // The frames from the one in which a turn of the spine starts to ease back, to its end.
  std::vector<float> EaseBack(float turn) {
    // The animation holds the spine at 10, which is taken off here. Frames at the full turn and
    // frames at rest are both dropped, so the steps between them remain, and an overshoot past 0
    // would show up as well.
    std::vector<float> yaws = Record(80, [&] { return Yaw(kSpine) - 10; });
    std::erase_if(yaws,
                  [&](float yaw) { return std::abs(yaw - turn) < 0.1f || std::abs(yaw) < 0.1f; });
    return yaws;
  }

  float Alpha() const { return Block("head").GetFloat("_MainAlpha"); }
  void ExpectTint(Color color, float rim) const {
    for (const char* part : {"body", "head", "sword"}) {
      EXPECT_EQ(Block(part).GetColor("_MainColor"), color) << part;
      EXPECT_EQ(Block(part).GetFloat("_RimGlow"), rim) << part;
    }
  }
  bool Icy(std::string_view part) const {
    return RendererOf(part).shared_material()->GetColor("_MainColor") == Color(0, 0, 1);
  }
  static size_t Materials() { return engine::AllObjects(engine::Material::StaticType()).size(); }
  engine::Animator& animator() const { return *instance->GetComponent<engine::Animator>(); }
};

TEST_F(SpriteModelTest, EachLayerRunsASequenceOfItsOwn) {
  EXPECT_EQ(Part().parent()->name(), "ModelRoot");
  RunLua("model:StartSpriteActive('hero_run', 1); model:StartSpriteActive('hero_wave', 2)");
  RunSeconds(1);
  EXPECT_EQ(animator().CurrentStateName(1), "Run");
  // A sequence that the table lacks leaves the running one in place. 'missing' has no template, so
  // that model gets no instance and its calls must do nothing.
  RunLua(R"(
    model:StartSpriteActive('hero_unknown', 1)
    assert(model:IsSpriteActiving('hero_run', 1) and not model:IsSpriteActiving('hero_run', 2))
    assert(model:IsSpriteActiving('hero_wave', 2), 'the name outlasts the items')
    model:StopSpriteActive(1)
    assert(not model:IsSpriteActiving('hero_run', 1) and model:IsSpriteActiving('hero_wave', 2))
    model:StopAllSpriteActive()
    assert(not model:IsSpriteActiving('hero_wave', 2))

    local waiting = TZ.SpriteModel(Here(), 'missing')
    waiting:StartSpriteActive('hero_run')
    assert(not waiting:IsSpriteActiving('hero_run', 0) and not waiting:NormalHide())
    model:ModelLocalPosition(4, 5, 6)
  )");
  EXPECT_TRUE(Near(Part("Bip001").local_position(), {4, 5, 6}));
}

TEST_F(SpriteModelTest, TheUpperBodyTurnsAtOnceAndEasesBack) {
  RunLua("model:StartSpriteActive('hero_wave', 2, 1, 0)");
  RunFrames();
  // The direction (1, 0) is a yaw of 90, and the animation adds its 10.
  EXPECT_NEAR(Yaw(kSpine), 100, 0.01);
  // This sequence has a duration, and its turn comes back in five equal steps of 90 / 5 = 18
  // degrees.
  EXPECT_THAT(EaseBack(90), testing::Pointwise(testing::FloatNear(0.01f), {72, 54, 36, 18}));
}

TEST_F(SpriteModelTest, TheUpperBodyKeepsItsHeadingWhileTheLegsTurn) {
  RunLua("model:StartSpriteActive('hero_wave', 2, 1, 0)");
  RunFrames();
  // The root now faces (1, 1), a yaw of 45, so the spine's turn against the root has to shrink by
  // 45 to keep it at 100.
  RunLua("model:AttachFaceAnchor(TZ.SimpleAnchor(0, 0, 0, 1, 1))");
  RunFrames(2);
  EXPECT_NEAR(Yaw(""), 45, 0.01);
  EXPECT_NEAR(Yaw(kSpine), 100, 0.01);
}

TEST_F(SpriteModelTest, FacingBackwardsTurnsTheHipsAndRunsBackwards) {
  // (-1, -1) is a yaw of -135, behind the model, so the hips take the turn instead of the spine,
  // and a run started afterwards becomes run_f.
  RunLua(R"(
    model:StartSpriteActive('hero_wave', 2, -1, -1)
    model:StartSpriteActive('hero_run', 1)
    assert(model:IsSpriteActiving('hero_run_f', 1))
  )");
  EXPECT_THAT(Record(5, [&] { return Yaw("Bip001"); }),
              testing::Each(testing::FloatNear(-135, 0.01f)));
  // No animation track writes the hips, so the turn would stay on the instance if Destroy did not
  // take it off.
  RunLua("model:Destroy()");
  EXPECT_NEAR(Yaw("Bip001"), 0, 0.01);
}

TEST_F(SpriteModelTest, ATurnWithoutAnAngleOrATimeKeepsTheSpeed) {
  // A turn of 0 has nothing to ease back and must not make the speed 0: the turns that follow
  // still come back by 20 degrees a frame, passing 70, 50, 30 and 10.
  RunLua("model:StartSpriteActive('hero_wave', 2, 0, 1)");
  EXPECT_THAT(EaseBack(0), testing::IsEmpty());
  for (const std::string sequence : {"hero_flick", "hero_spark"}) {
    RunLua("model:StartSpriteActive('" + sequence + "', 2, 1, 0)");
    EXPECT_THAT(EaseBack(90), testing::Pointwise(testing::FloatNear(0.01f), {70, 50, 30, 10}));
  }
}

TEST_F(SpriteModelTest, TintsStackOnceTheRenderersAreKnown) {
  RunLua("model:SetColor(255, 0, 0, 255); model:SetAlpha(9); model:Crazed(); model:UnCrazed()");
  EXPECT_TRUE(Block("body").empty());

  RunLua("model:ShowNow(); model:SetColor(255, 0, 0, 255); model:SetColor(0, 0, 255, 255)");
  ExpectTint({0, 0, 1}, 0.5f);
  EXPECT_EQ(Eval("table.concat({model:GetCurrentColor(0, 0, 0, 0)}, ' ')"), "0 0 255 255");
  // Taking off the top colour uncovers the one below it; once both are gone, the material's own
  // green returns and the rim is 0.
  RunLua("model:ResetColor(0, 0, 255, 255)");
  ExpectTint({1, 0, 0}, 0.5f);
  RunLua("model:ResetColor(255, 0, 0, 255); model:SetAlpha(51)");
  ExpectTint({0, 1, 0}, 0);
  EXPECT_FLOAT_EQ(Alpha(), 0.2f);

  RunLua("model:Destroy()");
  EXPECT_TRUE(Block("body").empty());
}

TEST_F(SpriteModelTest, FadesStepOnceAFrame) {
  const auto alpha = [&] { return Alpha(); };
  RunLua("assert(model:NormalHide())");
  // 25 steps of 0.04 lead from 1 to 0, and one more frame shows that the ramp has stopped.
  EXPECT_THAT(Record(26, alpha), Ramps(0.96f, 0, 25, 1));
  EXPECT_FALSE(RendererOf("sword").enabled());

  RunLua("model:Stealth()");
  EXPECT_THAT(Record(11, alpha), Ramps(0.95f, 0.5f, 10, 1));
  EXPECT_TRUE(RendererOf("sword").enabled());
  EXPECT_FALSE(RendererOf("head").enabled());

  RunLua("model:NormalHide(); model:NormalShow()");
  // The fade in starts from 0.2, not from the 0.5 that Stealth left: its first frame gives 0.24
  // and its 20th gives 1.
  EXPECT_THAT(Record(26, alpha), Ramps(0.24f, 1, 20, 6));
  EXPECT_TRUE(RendererOf("head").enabled());
  EXPECT_EQ(Block("head").GetFloat("_OutLine"), 0.0011f);

  RunLua("model:NormalShow(); model:NormalHide()");  // both run, and the fade out writes last
  EXPECT_THAT(Record(3, alpha), Ramps(0.96f, 0.88f, 3));
  RunLua("model:Destroy()");
  RunFrames(2);
  EXPECT_TRUE(Block("head").empty());
}

TEST_F(SpriteModelTest, TheDeathFadeHidesTheModelUnlessItIsShownAgain) {
  RunLua("model:DeathDisappear()");
  EXPECT_FLOAT_EQ(Alpha(), 0.8f);
  RunSeconds(0.7f);
  EXPECT_NEAR(Alpha(), 0.64f, 1e-5);
  // ShowNow has to end the fade that is under way, or the three seconds that follow would hide the
  // model.
  RunLua("model:ShowNow()");
  RunSeconds(3);
  EXPECT_EQ(Alpha(), 1);

  RunLua("model:DeathDisappear()");
  RunSeconds(2.9f);
  EXPECT_TRUE(instance->active_self());
  RunSeconds(0.2f);
  EXPECT_EQ(Alpha(), 0);
  EXPECT_FALSE(instance->active_self());
}

TEST_F(SpriteModelTest, AHitShakesAndFlashesUnlessCrazed) {
  // The second hit falls into the first one's shake. It adds neither a shake of its own nor a grey
  // that stays behind.
  RunLua("model:BeAttack(); model:BeAttack()");
  ExpectTint({161 / 255.0f, 161 / 255.0f, 161 / 255.0f}, 0.5f);
  std::vector<float> places = Record(15, [&] { return Part("Bip001").local_position().x; });
  places.erase(std::unique(places.begin(), places.end()), places.end());
  EXPECT_THAT(places, testing::ElementsAre(-0.025f, 0.025f, -0.025f, 0));
  // The template has Bip001 at (0, 1, 2): the shake keeps the height and leaves both x and z at 0.
  EXPECT_TRUE(Near(Part("Bip001").local_position(), {0, 1, 0}));
  ExpectTint({0, 1, 0}, 0);

  RunLua("model:Crazed(); model:BeAttack()");
  ExpectTint({1, 150 / 255.0f, 150 / 255.0f}, 0.5f);
  RunLua("model:UnCrazed()");
  ExpectTint({0, 1, 0}, 0);
}

TEST_F(SpriteModelTest, FreezingCoatsTheSkinAndHaltsTheLayers) {
  RunLua("model:StartSpriteActive('hero_run', 1); model:ShowNow()");
  // The second request comes while the ice is still loading, and another follows once it is on;
  // neither replaces it. The ice goes on skinned renderers, so the sword keeps its material.
  RunLua("model:Frozen('ice'); model:Frozen('other')");
  FinishLoading();
  RunLua("model:Frozen('other')");
  EXPECT_TRUE(Icy("body") && Icy("head") && !Icy("sword"));
  EXPECT_TRUE(Block("body").empty());
  EXPECT_EQ(animator().speed(), 0);

  RunLua("model:Unfreeze()");
  EXPECT_FALSE(Icy("body") || Icy("head"));
  EXPECT_EQ(animator().speed(), 1);

  // Counted after Unfreeze, so the model's copy of the ice outlasts a thaw. Destroy has to free
  // that copy, and the second freeze must not leave another.
  const size_t with_copy = Materials();
  RunLua("model:Frozen('ice'); model:Destroy()");
  RunFrames();
  EXPECT_FALSE(Icy("body") || Icy("head"));
  EXPECT_EQ(animator().speed(), 1);
  EXPECT_EQ(Materials(), with_copy - 1);
}

TEST_F(SpriteModelTest, IceThatComesTooLateFreezesNothing) {
  const size_t before = Materials();
  // One model thaws and the other is destroyed before the ice has loaded. The assert makes sure
  // that gone has an instance that the late ice could reach.
  RunLua(R"(
    model:Frozen('ice'); model:Unfreeze()
    local gone = TZ.SpriteModel(Here(), 'hero')
    assert(gone.gameItem)
    gone:Frozen('ice'); gone:Destroy()
  )");
  FinishLoading();
  EXPECT_FALSE(Icy("body"));
  RunLua("model:Destroy()");
  RunFrames();
  EXPECT_EQ(Materials(), before + 1);  // the bundle's own
}

}  // namespace
}  // namespace tz
