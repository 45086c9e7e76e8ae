/*
 * Drives the model classes from Lua and checks what happens to the pooled instances they borrow.
 * The fixture stores one template in several folders, starts a battle and defines a short effect
 * sequence. A test makes a model by a Lua expression, lets its instance arrive, disturbs it, and
 * then looks at the instance or at the number in use. An instance may arrive after loading or
 * within the constructor when the pool has one free, and much of the testing is about that
 * difference. The parameterised suite at the end puts eleven model expressions through the same
 * life cycle.
 */
#include <fmt/core.h>

#include "battle/view/entity_render.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "support/battle/model_test.h"
#include "ui/controls/c_texture.h"

namespace tz {
namespace {

using engine::GameObject;
using test::InstancesInUse;
using test::Near;

// The parts start in different states: the line's renderer is off, the others are on. This tells
// restoring the original state from simply switching everything on.
constexpr std::string_view kThing = R"({"components": [{"type": "MeshRenderer"}], "children": [
  {"name": "line", "components": [{"type": "LineRenderer", "enabled": false}]},
  {"name": "dust", "components": [{"type": "ParticleSystem"}, {"type": "ParticleSystemRenderer"},
                                  {"type": "Transform", "localPosition": [0, 1, 0]}]}]})";

class EffectModelsTest : public test::ModelTest {
 protected:
  EffectModelsTest() {
    // The kinds of model look in different folders, so the same template is stored under each path
    // that the tests use.
    for (const std::string file :
         {"Effect/Prefabs/Pre_thing", "Actor/Prefabs/Pre_thing", "Scenes/Prefabs/Cells/thing",
          "Scenes/Prefabs/Adhere/thing", "Effect/Prefabs/Pre_spark"}) {
      content.Asset(file + ".template.json", kThing);
    }
    StartBattle(test::FlatSketch(4, 4));
    // Two sparks of 0.5 s, the second with a time of 2, so that the sequence has a gap between its
    // items.
    SetSequences(R"({fx = {
      sparks = {{type = "effect", name = "spark", speed = 1, duration = 0.5},
                {type = "effect", name = "spark", speed = 1, duration = 0.5, time = 2}},
    }})");
    // Lua gets the sprite's id, not the sprite, which is what the anchors take.
    SetGlobal("caster", test::PutSprite(1, 1)->uid());
  }
};

TEST_F(EffectModelsTest, ASpriteEffectAppearsOnceAtItsFirstPlacedFrame) {
  Show("TZ.SpriteEffectModel(Here(), 'thing')");
  RunLua("assert(model:IsShow() and model:NormalHide())");
  EXPECT_FALSE(RendererOf("dust").enabled());
  // The new model takes the free instance at once, but does not count as shown until a frame has
  // placed it. hidden is told to hide before that frame, and the missing effect has to call back
  // as well.
  RunLua(R"(
    model:Destroy()
    model = TZ.SpriteEffectModel(Here(), 'thing')
    hidden = TZ.SpriteEffectModel(Here(), 'thing')
    hidden:HideModel()
    assert(model.gameItem and not model:IsShow())
    TZ.SpriteEffectModel(Here(), 'missing', function() told = true end)
  )");
  // instance still refers to the object that NormalHide had darkened; the release has switched its
  // renderers on again.
  EXPECT_TRUE(RendererOf("dust").enabled());
  FinishLoading();
  RunFrames();
  RunLua("assert(model:IsShow() and not hidden:IsShow() and told)");
  EXPECT_TRUE(Near(Part().position(), {1, 2, 3}));
  TakeLines("missing");
}

TEST_F(EffectModelsTest, AnInstanceGoesBackToThePoolAsItCame) {
  // Each pair makes a model and then disturbs its instance by hiding, moving, hitting or growing
  // it. The checks afterwards are the same for the four.
  const std::pair<const char*, const char*> uses[] = {
      {"TZ.SpriteModel(Here(), 'thing')", "model:NormalHide()"},
      {"TZ.SpriteModel(Here(), 'thing')", "model:ModelLocalPosition(4, 5, 6); model:BeAttack()"},
      {"TZ.NormalModel(Here(), 'thing')", "model:NormalHide()"},
      {"TZ.CellModel(1, 1, 0, Side.Front, 'thing')", "model:Growing()"}};
  for (const auto& [make, use] : uses) {
    Show(make);
    RunLua(use);
    RunFrames(30);
    RunLua("model:Destroy()");
    EXPECT_TRUE(RendererOf("").enabled() && RendererOf("dust").enabled()) << make << use;
    // Off in the template, so a reset that enabled every renderer would fail here.
    EXPECT_FALSE(RendererOf("line").enabled()) << make << use;
    // Parts below the root are checked too, since a use may move or scale them.
    EXPECT_TRUE(Near(Part("line").local_position(), {})) << make << use;
    EXPECT_TRUE(Near(Part("line").local_scale(), {1, 1, 1})) << make << use;
  }
}

TEST_F(EffectModelsTest, EffectsDrawALineBetweenTwoModels) {
  RunLua(R"(
    local from = TZ.SpriteModel(Here(), 'thing')
    local to = TZ.SpriteModel(TZ.SimpleAnchor(5, 0, 0, 0, 1), 'thing')
    function Link() return TZ.SpriteConnectAnchor(from, to, 'dust', 'line') end
    function Linked(effect) effect:AttachFaceAnchor(Link()); return effect end
  )");
  FinishLoading();
  // The link is tried both as the anchor given to the constructor and as one attached afterwards.
  for (const char* make :
       {"TZ.SpriteEffectModel(Link(), 'thing')", "Linked(TZ.UIEffectModel('spark'))"}) {
    Show(make);
    const engine::LineRenderer& line = *Part("line").GetComponent<engine::LineRenderer>();
    // The first end is the dust of the first model: its place (1, 2, 3) plus the local offset (0,
    // 1, 0). The second end is the line part of the other model, which has no offset from (5, 0,
    // 0).
    EXPECT_TRUE(Near(line.GetPosition(0), {1, 3, 3})) << make;
    EXPECT_TRUE(Near(line.GetPosition(1), {5, 0, 0})) << make;
  }
}

TEST_F(EffectModelsTest, TheJoystickReachesTheOwnRolesAnchorThroughItsModel) {
  for (const std::string kind : {"SpriteModel", "SpriteEffectModel"}) {
    const auto role = test::PutSprite(1, 1);
    Show("TZ." + kind + "(TZ.RoleCenterAnchor(" + std::to_string(role->uid()) + "), 'thing')");
    const auto x_after = [&](int logic_steps) {
      for (int step = 0; step < logic_steps; ++step) {
        // The role moves along the second axis alone, so a change of x can come from nothing but
        // the joystick's input.
        role->MoveToPosition(role->position() + FixedVec2(0, FixedNum::FromFloat(0.1)));
        LogicStep();
        RunFrames(6);
      }
      return Part().position().x;
    };
    RunLua("model:SetIsMoveState(true); model:SetInput(1000, 0)");
    // Eight steps in, x is still exactly where the role stands; the input shows its effect within
    // the next six.
    EXPECT_EQ(x_after(8), 1) << kind << ": a movement starts without prediction";
    EXPECT_GT(x_after(6), 1.1f) << kind;
  }
}

TEST_F(EffectModelsTest, ASceneEffectGlidesAndComesBackWhenHidden) {
  Show("TZ.SceneEffectModel(TZ.EffectTransformAnchor(1, 0, 0), 'thing')");
  // Hidden right after the glide starts. The instance must be active again later and have gone on
  // moving meanwhile.
  RunLua("model:Translate(0, 2, 0, 2); model:HideModel(); assert(not model:IsShow())");
  RunFrames(30);
  EXPECT_TRUE(instance->active_self());
  // Thirty frames cover 1 of the 2 units.
  EXPECT_TRUE(Near(Part().position(), {1, 1, 0}, 0.01f));
}

TEST_F(EffectModelsTest, APlainModelSpinsAndIsActiveOnlyWhileAnItemIs) {
  Show("TZ.NormalModel(TZ.SpriteNormalAnchor(caster), 'thing', ResType.CELLS)");
  const engine::Quaternion before = Part().rotation();
  RunLua("model:BuildRotate(90); model:ModelScale(2); model:StartActive('fx_sparks')");
  RunFrames(30);
  // Half of the 90 given to BuildRotate after thirty frames, with 2 degrees of tolerance for the
  // frame steps.
  EXPECT_NEAR(engine::Angle(before, Part().rotation()), 45, 2);
  EXPECT_TRUE(Near(Part().local_scale(), {2, 2, 2}));
  EXPECT_EQ(Eval("model:IsActiving('fx_sparks')"), true);
  // Long enough for the second spark, with its time of 2 and duration of 0.5, to be over as well.
  RunSeconds(2.2f);
  EXPECT_EQ(Eval("model:IsActiving('fx_sparks')"), false);
}

TEST_F(EffectModelsTest, InterfaceModelsTakeTheInterfacesLayerAndCallBackOnlyOnALateArrival) {
  // Calls returns the model so that it can be nested. Setting a second callback replaces the
  // first, which is why the log reads second and not both words.
  RunLua(
      "calls = ''; function Calls(model, word) model:SetLoadEndCallBack(function() calls = calls "
      ".. word end); return model end");
  Show("Calls(Calls(TZ.NormalUIModel(nil, 'thing', ResType.EFFECT, 3), 'first'), 'second')");
  EXPECT_EQ(Part().parent()->name(), "UIModel");
  EXPECT_EQ(Part("dust").game_object().layer(), kInterfaceLayer);
  EXPECT_TRUE(Near(Part().local_position(), {}) && Near(Part().local_scale(), {3, 3, 3}));

  // The bundle is loaded by now, so the instance is there before the callback can be set, and late
  // is not recorded.
  Show("Calls(TZ.NormalUIModel(nil, 'thing', ResType.EFFECT, 1, interface.transform), 'late')");
  // Given a parent, the model goes under it; without one it went under the UIModel root above.
  EXPECT_EQ(Part().parent()->name(), "UIRoot");
  EXPECT_EQ(Eval("calls"), "second");
}

TEST_F(EffectModelsTest, AnInterfaceActorStartsItsItemsAtOnceOnlyWhenItIsThere) {
  RunLua("model = TZ.SpriteUIModel(nil, 'thing'); model:StartActive('fx_sparks')");
  RunFrames(10);
  // The actor and one spark. The first start was made before the actor had arrived, so it took
  // effect later.
  EXPECT_EQ(InstancesInUse(), 2);
  RunLua("model:StartActive('fx_sparks')");
  // Counted without running a frame: with the actor present, the start takes another instance
  // immediately.
  EXPECT_EQ(InstancesInUse(), 3);
  RunLua("assert(model:IsActiving('fx_sparks'))");
  RunSeconds(0.6f);
  RunLua("assert(not model:IsActiving('fx_sparks'))");
  // After 0.6 s the sparks of 0.5 s are back in the pool and the actor alone is in use.
  EXPECT_EQ(InstancesInUse(), 1);
}

TEST_F(EffectModelsTest, AnInterfaceEffectAppliesAtArrivalWhatWasSetBefore) {
  // The setters run while there is no instance, so the model has to keep their values. The tween's
  // callback raises an error, which shows that the tween is dropped instead of kept.
  RunLua(R"(
    early = TZ.UIEffectModel('thing', nil, interface)
    early:SetPosition(1, 2, 3); early:SetScale(4, 5, 6); early:SetRotation(0, 90, 0)
    early:SetOrderLayer(5); early:SetMaskArea(-1, 1, -2, 2)
    early:DOScale(9, 0, function() error('a tween needs the instance') end)
  )");
  Show("early");
  // Arrival applies the values but does not show the effect.
  EXPECT_FALSE(instance->active_self());
  EXPECT_TRUE(Near(Part().local_position(), {1, 2, 3}) && Near(Part().local_scale(), {4, 5, 6}));
  // A quarter turn around y takes the forward axis to the right.
  EXPECT_TRUE(Near(Part().forward(), engine::kRight));
  for (const char* part : {"", "dust"}) {
    EXPECT_EQ(Part(part).game_object().layer(), kInterfaceLayer);
    EXPECT_EQ(RendererOf(part).sorting_order(), 5);
    std::vector<float> mask;
    for (const char* name : {"_MaskRange", "_MinX", "_MaxX", "_MinY", "_MaxY"}) {
      mask.push_back(Block(part).GetFloat(name));
    }
    // The leading 1 switches the mask on; the rest are the four limits in the order given to
    // SetMaskArea.
    EXPECT_THAT(mask, testing::ElementsAre(1, -1, 1, -2, 2));
  }
  // The line's renderer is left out of the masking, so its property block has nothing in it.
  EXPECT_TRUE(Block("line").empty());
}

TEST_F(EffectModelsTest, AnInterfaceModelThatFindsNoInterfaceRootGivesItsInstanceBack) {
  InterfaceRoot::set_object(nullptr);
  for (const char* make : {"TZ.NormalUIModel(nil, 'thing', ResType.CELLS)",
                           "TZ.SpriteUIModel(nil, 'thing')", "TZ.UIEffectModel('thing')"}) {
    SCOPED_TRACE(make);
    // The instance is still loading, so the constructor succeeds and the missing root can be
    // reported in the log alone. The instance must go back instead of staying in use.
    RunLua(fmt::format("late = {}", make));
    FinishLoading();
    ExpectLogged("interface root");
    EXPECT_EQ(InstancesInUse(), 0);
    // Destroying a model that lost its instance this way must do no harm.
    RunLua("assert(not late.gameItem); late:Destroy()");

    ExpectLuaError(make, "interface root");  // the free instance comes within the constructor
    RunFrames();
    EXPECT_EQ(InstancesInUse(), 0);
    EXPECT_EQ(EntityRender::GetRenderCount(), 0) << "nothing that no script holds stays";
  }
}

TEST_F(EffectModelsTest, AnInterfaceEffectsTweensEndWithIt) {
  Show("TZ.UIEffectModel('thing')");
  // Uses the forms with separate numbers; the second pair of tweens passes a vector instead.
  RunLua(R"(
    ends = 0
    function End() ends = ends + 1 end
    model:ShowModel(); model:DOScale(2, 0.5, End); model:DOLocalMove(7, 8, 9, 0.5, End, true)
  )");
  RunSeconds(0.6f);
  EXPECT_TRUE(Near(Part().local_position(), {7, 8, 9}) && Near(Part().local_scale(), {2, 2, 2}));

  RunLua(
      "local far = Engine.Vector3(50, 50, 50); model:DOScale(far, 0.5, End); "
      "model:DOLocalMove(far, 0.5, End, false)");
  // Stops a few frames into tweens of 0.5 s, so they are cut off halfway.
  RunFrames(3);
  RunLua("model:Destroy()");
  const engine::Vector3 parked = Part().position();
  // Waits out the time the tweens had left. One still running would move or scale the parked
  // instance and spoil it for its next user.
  RunSeconds(0.6f);
  EXPECT_TRUE(Near(Part().position(), parked) && Near(Part().local_scale(), {1, 1, 1}));
  // The finished pair called back twice; the pair ended by Destroy did not call back.
  EXPECT_EQ(Eval("ends"), 2);
}

TEST_F(EffectModelsTest, TextureSlotsAreReusedButNeverShared) {
  CTexture& widget = test::MakeWidget<CTexture>(interface.transform(), "picture", {0, 0, 64, 64});
  SetGlobal("widget", widget);
  RunLua(R"(
    slots, loads = TZ.TextureManager.Instance, 0
    function Show() return slots:SetRenderTexture(widget, 'thing', 64, 32, function() loads = loads + 1 end) end
  )");
  // A request that fails for want of a root must not keep a slot: the next one still gets
  // renderTex_1.
  InterfaceRoot::set_object(nullptr);
  ExpectLuaError("Show()", "interface root");
  InterfaceRoot::set_object(interface);
  RunLua("first = Show()");
  FinishLoading();
  const GameObject& stage = *GameObject::Find("TextureRenderRoot/renderTex_1");
  const engine::Camera& lens = *stage.GetComponentInChildren<engine::Camera>();
  const engine::Handle<engine::Texture> texture = widget.texture();
  EXPECT_TRUE(Near(lens.transform().position(), {10, 1, -2}));
  EXPECT_EQ(stage.transform().Find("model")->child_count(), 1);
  // The widget shows the very texture that the slot's camera draws into.
  EXPECT_EQ(lens.target_texture().get(), texture.get());

  // The same size keeps the texture; a new size replaces it and hands the new one to the widget.
  RunLua("first:SetRenderTextureSize(64, 32)");
  EXPECT_EQ(widget.texture(), texture);
  RunLua("first:SetRenderTextureSize(16, 16)");
  EXPECT_EQ(widget.texture()->width(), 16);

  // The second release must not free the slot twice, or the next two requests would both get first
  // and draw over each other.
  RunLua("slots:Release(first); slots:Release(first)");
  EXPECT_FALSE(widget.texture() || stage.active_self());
  EXPECT_EQ(InstancesInUse(), 0);
  ExpectLuaError("slots:SetRenderTexture(widget, 'thing', 0, 8)", "0 by 8");
  // loads stays at 1, so neither of these two requests has reported a load of its own by now.
  RunLua("assert(Show() == first); second = Show(); assert(second ~= first and loads == 1)");
  EXPECT_TRUE(stage.active_self() && lens.active_and_enabled());

  engine::DestroyImmediate(GameObject::Find("TextureRenderRoot"));  // as a scene load does
  // A slot whose objects were destroyed must not return to use, so the next request gets another
  // one.
  RunLua("slots:Release(second); assert(Show() ~= second)");
}

// A Lua expression that makes a model, with `done` as its completion where it takes one.
class ModelLifeTest : public EffectModelsTest, public testing::WithParamInterface<const char*> {
 protected:
  ModelLifeTest() {
    // For classes whose constructor takes no completion, the callback is attached right after
    // construction.
    RunLua("function Late(model, done) model:SetLoadEndCallBack(done); return model end");
    // Wraps the parameter in a Lua function, so that a test can make several models from it and
    // pass a completion where the expression mentions done.
    RunLua(std::string("function Make(done) return ") + GetParam() + " end");
  }

  // Loading is finished first, because an instance that arrives after its model was destroyed has
  // to find its way back too.
  void ExpectNothingLeft() {
    FinishLoading();
    RunFrames(2);
    EXPECT_EQ(InstancesInUse(), 0);
    EXPECT_EQ(EntityRender::GetRenderCount(), 0);
  }
};

TEST_P(ModelLifeTest, DestroyedBeforeTheArrivalOrTwiceInMidSequence) {
  // The bundle is not loaded yet, so the model is destroyed while waiting. The completion raises
  // an error if it is still called.
  RunLua("Make(function() error('it is gone') end):Destroy()");
  ExpectNothingLeft();

  RunLua("model = Make(); assert(model.gameItem); model:StartActive('fx_sparks')");
  RunFrames(5);
  // The other model may have taken the instance that the first gave back. The second Destroy must
  // not release it again, so one instance stays in use.
  RunLua("model:Destroy(); other = Make(); model:Destroy(); assert(not model.gameItem)");
  EXPECT_EQ(InstancesInUse(), 1);
  RunLua("other:Destroy()");
  ExpectNothingLeft();
}

TEST_P(ModelLifeTest, DestroyedByItsOwnCompletion) {
  // The completion reads the global model, so it has to run after the constructor has returned and
  // the assignment is done.
  RunLua("model = Make(function() assert(model.gameItem); model:Destroy() end)");
  FinishLoading();
  // An expression without done cannot destroy its model this way, so destory is expected to be
  // false there. The Destroy that follows is then the first one, and otherwise a repeated one.
  const bool completes = std::string_view(GetParam()).find("done") != std::string_view::npos;
  EXPECT_EQ(Eval("model.destory"), completes);
  RunLua("model:Destroy()");
  ExpectNothingLeft();
}

// A new model class joins the life-cycle tests by adding its expression here; done may be left out
// if it takes no completion.
INSTANTIATE_TEST_SUITE_P(
    EveryClass, ModelLifeTest,
    testing::Values("TZ.SpriteModel(Here(), 'thing', done)",
                    "TZ.SpriteEffectModel(Here(), 'thing', done)",
                    "TZ.SceneEffectModel(Here(), 'thing')",
                    "TZ.NormalModel(Here(), 'thing', ResType.EFFECT, done)",
                    "Late(TZ.NormalUIModel(nil, 'thing', ResType.ACTOR), done)",
                    "Late(TZ.SpriteUIModel(nil, 'thing'), done)", "TZ.UIEffectModel('thing', done)",
                    "TZ.CellModel(1, 1, 0, Side.Front, 'thing', done)",
                    "TZ.BuildModel(1, 1, 0, Side.Front, 'thing', false, done)",
                    "TZ.CellAttachModel(Here(), 'thing', 1, 1, 1, 0)",
                    "TZ.SpriteSkillAreaModel(TZ.SpriteSkillAreaAnchor(caster, 1, false), 'thing', "
                    "1, 1, 1, 1)"));

}  // namespace
}  // namespace tz
