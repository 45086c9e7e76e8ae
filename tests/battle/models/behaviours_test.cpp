/*
 * Runs the behaviours that a template can attach to an object, along with the light actions, over
 * simulated time. A test spawns a small hierarchy from JSON, runs frames or lighting passes, and
 * compares what shows, moves or shines at chosen moments. The moments lie on both sides of a delay
 * or lifetime, so a change that comes too early or too late is caught. Lua reads the fields and
 * drives the lights, which also checks that scripts can reach them.
 */
#include <fmt/core.h>

#include "engine/render/camera.h"
#include "support/battle/model_test.h"

namespace tz {
namespace {

using engine::GameObject;
using test::Near;
using test::Spawn;

class BehavioursTest : public test::ModelTest {
 protected:
  bool Showing(std::string_view path) const {
    return Part(path).game_object().active_in_hierarchy();
  }
  // Switching off and on again gives the components a new activation, which separates those that
  // act once from those that act again.
  void Reactivate() {
    instance->SetActive(false);
    instance->SetActive(true);
  }

  // After each of `count` lighting passes of 0.02 s.
  std::vector<float> Powers(const std::string& action, int count) {
    // A new light is made for each call, so no power carries over between actions. The 3 is the
    // power that the breath test swings around.
    RunLua("light = TZ.TzLight(1, 1, 1, 3, 1); light:AttachAction(" + action + ")");
    std::vector<float> powers;
    for (int i = 0; i < count; ++i) {
      powers.push_back(RunLua("light:UpdateLight(0, 0.02); return light.power").As<float>());
    }
    return powers;
  }
};

TEST_F(BehavioursTest, ABoomRisesFromDarkAndFadesForGood) {
  const std::vector<float> powers = Powers("TZ.BoomLightAction(0.5, 1, 2)", 90);
  // Rising to 2 within 0.5 s takes 25 passes of 0.02 s, hence 0.08 a pass and the peak at index
  // 24.
  EXPECT_FLOAT_EQ(powers[0], 0.08f);
  EXPECT_NEAR(powers[24], 2, 1e-4);
  // The fade from 2 takes 1 s, or 50 passes, which is 0.04 a pass. It is over after 75 passes, so
  // the values from index 79 on are 0.
  EXPECT_NEAR(powers[40] - powers[41], 0.04f, 1e-4);
  EXPECT_THAT(std::span(powers).subspan(79), testing::Each(0));
  // With no rise and no fade time the light still shows its full power for one pass.
  EXPECT_THAT(Powers("TZ.BoomLightAction(0, 0, 2)", 3), testing::ElementsAre(2, 0, 0));
}

TEST_F(BehavioursTest, ABreathSwingsAroundTheBasicPower) {
  const std::vector<float> powers = Powers("TZ.BreathLightAction(1, 1)", 204);
  // The samples lie near 1 s, 3 s and 4 s: the power is one above the basic 3, then one below it,
  // then back at it.
  EXPECT_NEAR(powers[49], 4, 0.05);
  EXPECT_NEAR(powers[151], 2, 0.05);
  EXPECT_NEAR(powers[203], 3, 0.1);
  EXPECT_EQ(Powers("TZ.BreathLightAction(0.1, 3)", 60).back(), 0) << "a drift to 0 stays dark";
}

TEST_F(BehavioursTest, DelaysThatActOnceOrAtEveryActivation) {
  instance = Spawn(
      R"({"components": [{"type": "DelayTime", "delayTime": 0.5, "ps": "./each"}], "children": [
    {"name": "each"},
    {"name": "once", "components": [{"type": "Delay"}], "children": [{"name": "off", "active": false}]},
    {"name": "brief", "components": [{"type": "Lumex_DelayAndLife", "StartDelay": 0.5, "life": 0.3}]},
    {"name": "lasting", "components": [
      {"type": "Lumex_DelayAndLife", "StartDelay": 0.45, "StartDelayRandom": 0.55, "random": true}]}]})");
  const auto showing = [&](float seconds) {
    RunSeconds(seconds);
    std::string names;
    for (const std::string path : {"each", "once/off", "brief", "lasting"}) {
      if (Showing(path)) names += path + " ";
    }
    return names;
  };
  // The steps add up to 0.4, 0.7 and 1.1 s. By 0.7 s the two delays of 0.5 and the random one have
  // passed; by 1.1 s brief has used up its life of 0.3 and the default Delay has acted.
  EXPECT_EQ(showing(0.4f), "");
  EXPECT_EQ(showing(0.3f), "each brief lasting ");
  EXPECT_EQ(showing(0.4f), "each once/off lasting ");
  Reactivate();
  // The second activation hides just the target of DelayTime, which waits its 0.5 s again. The
  // others keep the state they had reached, so brief stays gone.
  EXPECT_EQ(showing(0.4f), "once/off lasting ");
  EXPECT_EQ(showing(0.2f), "each once/off lasting ");
}

TEST_F(BehavioursTest, AnAttachedEffectComesLateAndTakesItsCarrierAlong) {
  content.Asset("Effect/puff.template.json", "{}");
  instance = engine::Instantiate(content.Template(R"({"components": [
    {"type": "Transform", "localPosition": [1, 2, 3]},
    {"type": "Lumex_attachEffect", "AttackEffect": "Effect/puff.template.json", "DelayTime": 0.2, "LifeTime": 0.5}]})"));
  // Sampled at 0.15, 0.65 and 0.8 s. The effect is due at 0.2 and its life of 0.5 ends at 0.7,
  // when the carrier goes too.
  RunSeconds(0.15f);
  EXPECT_EQ(Part().child_count(), 0);
  RunSeconds(0.5f);
  ASSERT_EQ(Part().child_count(), 1);
  EXPECT_TRUE(Near(Part().GetChild(0).position(), {1, 2, 3}));
  RunSeconds(0.15f);
  EXPECT_FALSE(instance);
}

TEST_F(BehavioursTest, ALineAnimationVisitsItsPointsInOrderOfTheirNames) {
  // The children are listed out of order, with a gap in the numbers and one name that is no
  // number. The path must still run 0, 1, 3.
  instance = Spawn(R"({"components": [
      {"type": "Lumex_LineAnimition", "effectTarget": "./ball", "auto": true, "speed": 2, "delay": 0.5}],
    "children": [{"name": "ball"}, {"name": "EffectPlayWithTheLine", "children": [
      {"name": "3", "components": [{"type": "Transform", "localPosition": [2, 1, 0]}]},
      {"name": "odd"},
      {"name": "0", "components": [{"type": "Transform", "localPosition": [1, 0, 0]}]},
      {"name": "1", "components": [{"type": "Transform", "localPosition": [2, 0, 0]}]}]}]})");
  const auto after = [&](float seconds) {
    RunSeconds(seconds);
    return Part("ball").position();
  };
  EXPECT_TRUE(Near(after(0.45f), {1, 0, 0}));
  ExpectLogged("\"odd\" is no index");
  ExpectLogged("Auto JieDian...OK");
  // At 0.75 s the ball has moved for 0.25 s at speed 2, so it is 0.5 along the first stretch.
  EXPECT_TRUE(Near(after(0.3f), {1.5f, 0, 0}, 0.1f));
  EXPECT_TRUE(Near(after(2), {2, 1, 0}));
  SetGlobal("effect", instance);
  RunLua("line = effect:GetComponent('Lumex_LineAnimition')");
  EXPECT_EQ(Eval("line.childNum"), 4) << "past the last point";
  EXPECT_EQ(Eval("line.playeffect"), false);

  RunLua("line.loop = true");
  Reactivate();
  EXPECT_TRUE(Near(after(0.45f), {1, 0, 0}));
  // At 1.9 s it has moved for 1.4 s, or 2.8 units. The path takes 2, and the other 0.8 lead about
  // halfway along the straight line from the last point to the first.
  EXPECT_TRUE(Near(after(1.45f), {1.5f, 0.5f, 0}, 0.1f)) << "on its way back";
}

TEST_F(BehavioursTest, TemplatesMaySetTheFieldsThatHoldABehavioursState) {
  // json is the text put into the template. when_set and by_default are Lua expressions, evaluated
  // after the spawn so that they can refer to the object as it.
  struct Case {
    std::string_view component, field, json, when_set, by_default;
  };
  const Case cases[] = {
      {"DelayTime", "m_startPoint", "2.5", "2.5", "0"},
      {"DelayTime", "m_isActive", "true", "true", "false"},
      {"Lumex_attachEffect", "timePoint", "2.5", "2.5", "-1"},
      {"Lumex_attachEffect", "lifePoint", "2.5", "2.5", "-1"},
      {"Lumex_LineAnimition", "childNum", "2", "2", "0"},
      {"Lumex_LineAnimition", "nextTarget", "\"./point\"", "it.transform:Find('point')", "nil"},
      {"Lumex_LineAnimition", "playeffect", "false", "false", "true"},
      {"Lumex_LineAnimition", "temDelayTime", "2.5", "2.5", "0"},
      {"Lumex_Mirror", "m_OldReflectionTextureSize", "64", "64", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{}.{}", c.component, c.field));
    // Inactive, so that no behaviour has started and changed its state.
    const auto spawn = [&](std::string_view fields) {
      // The doubled braces are literal ones for fmt; the single pairs take the component and its
      // fields.
      SetGlobal("it", Spawn(fmt::format(
                          R"({{"active": false, "children": [{{"name": "point"}}],
                              "components": [{{"type": "{}"{}}}]}})",
                          c.component, fields)));
      return Eval(fmt::format("it:GetComponent('{}').{}", c.component, c.field));
    };
    const script::Value by_default = spawn("");
    EXPECT_EQ(by_default, Eval(c.by_default));
    const script::Value set = spawn(fmt::format(R"(, "{}": {})", c.field, c.json));
    EXPECT_EQ(set, Eval(c.when_set));
  }
}

TEST_F(BehavioursTest, AMirrorKeepsOneReflectionCameraForEachViewer) {
  constexpr std::string_view kMirror = R"({"components": [
    {"type": "Transform", "localPosition": [0, -1, 5]},
    {"type": "MeshFilter", "sharedMesh": {"shape": "Plane"}},
    {"type": "MeshRenderer", "sharedMaterial": {"shader": "Model/Mirror"}},
    {"type": "Lumex_Mirror", "m_TextureSize": 64}]})";
  const auto cameras = [] { return engine::AllObjects(engine::Camera::StaticType()).size(); };
  GameObject& other_mirror = Spawn(kMirror);
  instance = Spawn(kMirror);
  GameObject::Create().AddComponent<engine::Camera>();
  RunFrames(2);
  // Two viewers and two mirrors make 2 * 2 = 4 reflection cameras on top of the viewers
  // themselves.
  EXPECT_EQ(cameras(), 2u + 4);
  const engine::Handle<engine::Texture> texture =
      RendererOf("").shared_material()->GetTexture("_Ref");
  EXPECT_EQ(texture->width(), 64);

  // One mirror is switched off and the other destroyed, so both ways out must remove the
  // reflection cameras. The texture has to go as well.
  instance->SetActive(false);
  engine::DestroyImmediate(other_mirror);
  EXPECT_EQ(cameras(), 2u);
  EXPECT_FALSE(texture);
}

}  // namespace
}  // namespace tz
