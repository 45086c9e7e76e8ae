/*
 * Takes the instance away from a working model, gives it to a second one and checks that the first
 * can no longer alter it. One test repeats this for seven kinds of model, once for each operation
 * of the kind and once with Destroy alone. Look turns the visible state of the instance into text,
 * and comparing such texts before and after each step is the whole check. The Lua globals first
 * and model are the old and the new user, and the member instance is the object they share.
 */
#include <fmt/core.h>

#include "assets/pools/game_model_pool.h"
#include "battle/models/lighting/reflor_render.h"
#include "engine/render/animation/animator.h"
#include "engine/render/material.h"
#include "support/battle/model_test.h"

namespace tz {
namespace {

// Its first child is what shakes and grows; the cape is off.
constexpr std::string_view kStatue = R"({
  "components": [{"type": "Animator", "controller": {"layers": [
    {"defaultState": "Stand", "states": [{"name": "Stand", "length": 1, "loop": true},
                                         {"name": "Run", "length": 1, "loop": true}]},
    {"states": [{"name": "Run", "length": 1, "loop": true}]},
    {"states": [{"name": "Wave", "length": 1}]}]}}],
  "children": [
    {"name": "base", "components": [{"type": "MeshRenderer", "sharedMaterial": "Actor/skin.material.json"}]},
    {"name": "skin", "components": [{"type": "SkinnedMeshRenderer", "sharedMaterial": "Actor/skin.material.json"}]},
    {"name": "cape", "components": [{"type": "MeshRenderer", "enabled": false}]}]})";

constexpr const char* kParts[] = {"base", "skin", "cape"};
// Look prints only these overrides by value, but it also prints how many a block holds, so one
// missing from this list still shows when it is added or removed. The test itself writes _Mine as
// the new user's mark.
constexpr const char* kProperties[] = {
    "_MainAlpha",  "_MainColor",        "_RimGlow",           "_OutLine",       "_Alpha",
    "_base_color", "_Lightness",        "_Swingrange",        "_Power",         "_XOffset",
    "_ZOffset",    "_Bottom_Left_Glow", "_Bottom_Right_Glow", "_Top_Left_Glow", "_Top_Right_Glow",
    "_Mine"};

// One row of the test: make is run for the old user and again for the new one, so it has to yield
// an instance of the same template both times.
struct Kind {
  const char* name;
  const char* make;    // a Lua expression
  const char* before;  // what the first model does while the instance is its own
  std::vector<const char*> operations;
};

class LostInstanceTest : public test::ModelTest {
 protected:
  LostInstanceTest() {
    // The kinds load their templates from different folders, so the same statue is put in each of
    // them.
    for (const std::string file : {"Scenes/Prefabs/Cells/statue", "Scenes/Prefabs/Cells/ground",
                                   "Scenes/Prefabs/Adhere/statue", "Actor/Prefabs/Pre_statue",
                                   "Effect/Prefabs/Pre_statue"}) {
      content.Asset(file + ".template.json", kStatue);
    }
    // The two materials differ in name as well as colour, and Look prints the name, so a leftover
    // ice material would show.
    content
        .Asset("Actor/skin.material.json",
               R"({"shader": "Model/Character", "_MainColor": "#00ff00"})")
        .Asset("Perfor/Materials/ice.material.json",
               R"({"shader": "Model/Character", "_MainColor": "#0000ff"})");
    StartBattle(test::FlatSketch(8, 8));
    // A duration of 9 outlasts the seconds that a round runs, so these sequences would still be
    // going if the loss of the instance did not end them.
    SetSequences(R"({statue = {
      run = {{type = "anim", name = "Run", speed = 1, duration = 9}},
      wave = {{type = "anim", name = "Wave", speed = 1, layer = 2, duration = 9}},
    }})");
    ReflorRender::EnbleLight(true);
    for (int x : {2, 3}) {
      for (int y : {3, 4}) ReflorRender::AddMeshor(x, y);
    }
    // The attachment kind needs a cell to sit on. It has a template of its own, so it does not
    // compete with the statues for an instance.
    RunLua(R"(
      light = TZ.TzLight(1, 0, 0, 4, 1); light:AttachFaceAnchor(TZ.SimpleAnchor(2, 0, 3, 0, 1))
      ground = TZ.CellModel(4, 4, 0, Side.Front, 'ground'))");
  }

  // What a user of the instance sees: its renderers' switches, materials, orders and overrides, the
  // place and size of its root and its first child, and its animator's speed.
  std::string Look() const {
    // fmt prints a float with as many digits as it takes to read the same value back, so equal
    // texts mean equal numbers and no tolerance hides a small change.
    std::string look;
    for (const char* part : kParts) {
      const engine::Renderer& renderer = RendererOf(part);
      const engine::PropertyBlock& block = renderer.property_block();
      look += fmt::format("{}: {} {} order {}, {} values", part, renderer.enabled() ? "on" : "off",
                          renderer.shared_material() ? renderer.shared_material()->name() : "-",
                          renderer.sorting_order(), block.values().size());
      for (const char* property : kProperties) {
        if (const engine::PropertyBlock::Value* value = block.Find(property)) {
          look += fmt::format(" {}=({} {} {} {})", property, value->numbers.x, value->numbers.y,
                              value->numbers.z, value->numbers.w);
        }
      }
      look += "\n";
    }
    for (const char* part : {"", "base"}) {
      const engine::Vector3 place = Part(part).local_position(), size = Part(part).local_scale();
      look += fmt::format("'{}' at ({} {} {}), sized ({} {} {})\n", part, place.x, place.y, place.z,
                          size.x, size.y, size.z);
    }
    return look +
           fmt::format("animator at {}\n", instance->GetComponent<engine::Animator>()->speed());
  }
};

// A model that the pool takes its instance from undoes what it did to it, and then writes nothing
// more to it: neither its operations nor its ramps that were running, nor its Destroy, change what
// the instance's new user shows.
TEST_F(LostInstanceTest, AModelThatLostItsInstanceLeavesItToItsNewUser) {
  const std::vector<const char*> terrain = {
      "Transparent()",  "NormalShow()",  "Shake()",        "Growing()",
      "SpeedActive(3)", "PauseActive()", "ResumeActive()", "StartActive('statue_run')"};
  std::vector<const char*> cell = terrain;
  cell.push_back("OnLighting()");
  // Each before leaves something unfinished when the pool steps in: a sequence of 9 seconds, a
  // fade, or a tween such as DOScale(3, 1), which has had only two frames of its one second.
  // Operations are written without their receiver, which the loop adds.
  const Kind kinds[] = {
      {"cell", "TZ.CellModel(2, 3, 0, Side.Front, 'statue')",
       "first:Transparent(); first:Shake(); first:StartActive('statue_run')", cell},
      {"building", "TZ.BuildModel(2, 3, 0, Side.Right, 'statue', true)",
       "first:NormalShow(); first:Growing(); first:StartActive('statue_run')", terrain},
      {"attachment",
       "TZ.CellAttachModel(TZ.CellAttachAnchor(ground, 0, 1, 0, 0, 0, 0), 'statue', 1, 1, 1, 0)",
       "TZ.ReflorRender.AddReflor(first); first:Transparent(); first:StartActive('statue_run')",
       {"Transparent()", "NormalShow()", "SpeedActive(3)", "PauseActive()"}},
      {"sprite",
       "TZ.SpriteModel(Here(), 'statue')",
       "first:SetAlpha(200); first:NormalShow(); first:BeAttack(); first:Frozen('ice'); "
       "first:StartActive('statue_run'); first:StartSpriteActive('statue_wave', 2, 1, 0)",
       {"SetColor(200, 0, 0, 255)", "ResetColor(0, 255, 0, 255)", "SetAlpha(128)", "Crazed()",
        "UnCrazed()", "NormalShow()", "NormalHide()", "ShowNow()", "Stealth()", "DeathDisappear()",
        "BeAttack()", "Frozen('ice')", "Unfreeze()", "SpeedSpriteActive(3)", "SpeedActive(3)",
        "PauseActive()", "StartSpriteActive('statue_run', 1, 1, 0)",
        "ModelLocalPosition(4, 5, 6)"}},
      {"plain model",
       "TZ.NormalModel(Here(), 'statue', ResType.ACTOR)",
       "first:StartActive('statue_run')",
       {"NormalShow()", "NormalHide()", "SpeedActive(3)"}},
      {"interface effect",
       "TZ.UIEffectModel('statue')",
       "first:ShowModel(); first:DOScale(3, 1); first:DOLocalMove(7, 8, 9, 1)",
       {"DOScale(2, 0.5)", "SetOrderLayer(4)", "SetScale(5, 5, 5)"}},
      {"interface actor",
       "TZ.SpriteUIModel(nil, 'statue')",
       "first:NormalShow(); first:StartActive('statue_run')",
       {"NormalShow()", "SpeedActive(3)"}},
  };
  for (const Kind& kind : kinds) {
    std::vector<const char*> operations = kind.operations;
    operations.push_back("");  // none: Destroy alone
    for (const char* operation : operations) {
      SCOPED_TRACE(fmt::format("{} {}", kind.name, operation));
      RunLua(fmt::format("first = {}", kind.make));
      FinishLoading();
      RunFrames(2);
      RunSeconds(0.1f);  // lit
      // The pass runs before fresh is taken, and again before each later Look, so that the
      // lighting itself does not count as a difference.
      ReflorRender::Process(0, 0);
      instance = Eval("first.gameItem").As<engine::Handle<engine::GameObject>>();
      const std::string fresh = Look();
      RunLua(kind.before);
      FinishLoading();
      RunFrames(2);
      // Read again after before has run, because this is the object that the pool is about to take
      // back.
      const auto lent = Eval("first.gameItem").As<engine::Handle<engine::GameObject>>();
      ASSERT_TRUE(lent);
      GameModelPool::Instance().HideAll();
      RunLua("assert(not first.gameItem and not first:IsShow())");

      Show(kind.make);
      // The rest depends on this: with another instance in the new user's hands, an unchanged Look
      // would prove nothing about the first model.
      ASSERT_EQ(instance, lent);
      RunSeconds(0.1f);  // lit, and done with its own arrival
      ReflorRender::Process(0, 0);
      EXPECT_EQ(Look(), fresh) << "the first undid its changes as the pool took the instance";
      // These values differ from the fresh ones, so a late undo by the first model, such as
      // enabling the renderer or setting the speed back to 1, would show as well.
      RendererOf("base").set_enabled(false);  // the new user's own look
      RendererOf("skin").EditPropertyBlock().SetFloat("_Mine", 7);
      instance->GetComponent<engine::Animator>()->set_speed(0.5f);
      const std::string look = Look();

      if (*operation) RunLua(fmt::format("first:{}", operation));
      FinishLoading();
      RunSeconds(3.5f);  // the death fade's length, and more
      ReflorRender::Process(0, 0);
      EXPECT_EQ(Look(), look);
      RunLua("first:Destroy()");
      RunFrames();
      EXPECT_EQ(Look(), look) << "after the first's Destroy";

      // The marks were set directly on the instance and not through the model, so the test takes
      // them off itself before the next round borrows the statue.
      RendererOf("base").set_enabled(true);
      RendererOf("skin").ClearPropertyBlock();
      instance->GetComponent<engine::Animator>()->set_speed(1);
      RunLua("model:Destroy(); first = nil; model = nil");
      RunFrames();
    }
  }
}

}  // namespace
}  // namespace tz
