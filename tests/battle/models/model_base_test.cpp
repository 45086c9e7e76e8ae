/*
 * Checks the life of a model from the request for its instance to the return of that instance to
 * the pool, and what plays on it meanwhile. A model exists before its instance does: FinishLoading
 * delivers the instance, and a frame then places it at the anchor and moves its sequences on.
 * Sequences come from a Lua table and drive the animator or borrow effects, which are pooled
 * instances too. InstancesInUse therefore counts models and effects together, and many tests use
 * it to find one that was kept or given back twice.
 */
#include "assets/pools/game_model_pool.h"
#include "assets/scene/layer_manager.h"
#include "battle/view/anchors/model_bound_anchors.h"
#include "battle/view/anchors/point_anchors.h"
#include "battle/view/entity_render.h"
#include "core/log/glog.h"
#include "engine/render/animation/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "support/battle/view_test.h"

namespace tz {
namespace {

using engine::Vector3;
using test::InstancesInUse;
using test::Near;
using test::PlainModel;
using testing::HasSubstr;

// Two children share the name hand so that tests can tell which one a lookup takes: effects ride
// on the last, at (0, 2, 0), while the bone and line anchors use the first, at (1, 0, 0). Wave is
// on layer 2, whose weight starts at 0.
constexpr std::string_view kHero = R"({
  "components": [{"type": "Animator", "controller": {"layers": [
    {"defaultState": "Stand", "states": [{"name": "Stand", "length": 1, "loop": true},
      {"name": "Run", "length": 1, "loop": true}, {"name": "Attack", "length": 1}]},
    {"states": []},
    {"states": [{"name": "Wave", "length": 1}]}]}}],
  "children": [
    {"name": "hand", "components": [{"type": "Transform", "localPosition": [1, 0, 0]}]},
    {"name": "hand", "active": false, "components": [{"type": "Transform", "localPosition": [0, 2, 0]}]}]
})";

class ModelBaseTest : public test::ViewTest {
 protected:
  ModelBaseTest() {
    content.Asset("Actor/Prefabs/Pre_hero.template.json", kHero)
        .Asset("Effect/Prefabs/Pre_spark.template.json",
               R"({"components": [{"type": "ParticleSystem", "playOnAwake": false}]})");
    StartLoader();
    // An item's time is its delay from the start of the sequence. Frame counts in the tests are
    // matched to these times, so changing one means checking the other.
    SetSequences(R"({hero = {
      run = {{type = "anim", name = "Run", speed = 2, duration = 0.04}},
      attack = {{type = "anim", name = "Attack", speed = 1, duration = 0.04}},
      wave = {{type = "anim", name = "Wave", speed = 1, layer = 2}},
      spark = {{type = "effect", name = "spark", speed = 1.5, duration = 0.49, bone = "hand"}},
      late = {{type = "effect", name = "spark", speed = 1, duration = 9, time = 0.09}},
      odd = {{type = "shader", time = 0.04}, {}},
    }})");
  }

  std::shared_ptr<GameItemModel> LoadedHero(Vector3 place = {}) {
    const auto anchor = std::make_shared<EffectCenterAnchor>(place.x, place.y, place.z);
    const auto model = PlainModel::Create("hero", anchor);
    FinishLoading();
    RunFrames();
    return model;
  }

  // Loaded heroes do not appear here, only their effects. The reference is to the live list, which
  // changes as effects come and go.
  static const std::vector<engine::Transform*>& Effects() {
    return LayerManager::Instance().ModelRoot().transform().children();
  }
};

TEST_F(ModelBaseTest, AModelFollowsItsAnchorFromTheArrivalOfItsInstance) {
  int loads = 0;
  const auto anchor = std::make_shared<SimpleAnchor>(1, 2, 3, 1, 0);
  const auto model = PlainModel::Create("hero", anchor, [&] { ++loads; });
  SetGlobal("model", model);
  RunLua("model:ShowModel(); assert(not model:IsShow() and not model.gameItem)");
  FinishLoading();
  RunFrames();
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(Near(model->game_item()->transform().position(), {1, 2, 3}));
  EXPECT_TRUE(Near(model->game_item()->transform().forward(), {1, 0, 0}));
  RunLua("assert(model:IsShow()); model:HideModel(); assert(not model.gameItem.activeSelf)");

  model->Destroy();
  // The first hero's instance is free again, so the callback runs inside Create and no
  // FinishLoading is needed.
  PlainModel::Create("hero", nullptr, [&] { ++loads; });
  EXPECT_EQ(loads, 2) << "a free instance arrives at once";
  model->Destroy();
  EXPECT_EQ(InstancesInUse(), 1) << "destroying twice takes nothing from the next model";
}

TEST_F(ModelBaseTest, AnInstanceThatNobodyWaitsForGoesStraightBack) {
  PlainModel::Create("hero", nullptr, [] { ADD_FAILURE(); })->Destroy();
  PlainModel::Create("hero", nullptr, [] { ADD_FAILURE(); });
  EntityRender::Destroy();
  std::shared_ptr<GameItemModel> rash;
  // The callback reads rash by reference, which works only because no hero is free yet: the
  // instance arrives in FinishLoading, after the assignment. A free one would call back inside
  // Create, while rash is still null.
  rash = PlainModel::Create("hero", nullptr, [&] { rash->Destroy(); });
  const auto missing = PlainModel::Create("nobody", nullptr, [] { ADD_FAILURE(); });
  FinishLoading();
  RunFrames();
  TakeLines("nobody");
  EXPECT_TRUE(rash->destory());
  EXPECT_FALSE(missing->game_item());
  EXPECT_EQ(InstancesInUse(), 0);
}

TEST_F(ModelBaseTest, AModelLetsGoOfWhatThePoolHasTakenBack) {
  const auto first = LoadedHero({1, 0, 0});
  first->StartActive("hero_spark", 0, 0, 1);
  RunFrames();
  FinishLoading();
  ASSERT_EQ(InstancesInUse(), 2);
  const auto instance = first->game_item();
  GameModelPool::Instance().HideAll();
  EXPECT_FALSE(first->game_item());

  const auto second = LoadedHero({2, 0, 0});
  second->StartActive("hero_spark", 0, 0, 1);
  RunFrames();
  ASSERT_EQ(second->game_item(), instance);
  // The first model still has its own anchor and methods, but the instance now stands at the
  // second one's place and must stay there.
  first->ModelPosition(9, 9, 9);
  first->Destroy();
  EXPECT_TRUE(Near(instance->transform().position(), {2, 0, 0}));
  EXPECT_EQ(InstancesInUse(), 2) << "the second model and its effect";
}

TEST_F(ModelBaseTest, AModelKeepsItsInstanceWhileOthersEndTheirsAndLosesItWithTheInstance) {
  const auto kept = LoadedHero({1, 0, 0});
  const auto instance = kept->game_item();
  LoadedHero({2, 0, 0})->Destroy();
  EXPECT_EQ(kept->game_item(), instance);
  RunFrames();
  EXPECT_TRUE(Near(instance->transform().position(), {1, 0, 0}));
  // A RectTransform takes the place of the object's Transform, so a model that held on to the old
  // one would no longer move the instance.
  instance->AddComponent<engine::RectTransform>();
  kept->ModelPosition(9, 9, 9);
  RunFrames();
  EXPECT_TRUE(Near(instance->transform().position(), {1, 0, 0})) << "the transform that took over";

  engine::DestroyImmediate(instance);
  EXPECT_FALSE(kept->game_item());
  RunFrames();
  EXPECT_FALSE(kept->IsShow());
}

TEST_F(ModelBaseTest, AModelLosesAnInstanceWhoseMarkerGoesAfterItsPool) {
  const auto kept = LoadedHero();
  const auto instance = kept->game_item();
  // The instance outlives its pool here, so the end of its marker component is all that can tell
  // the model to let go.
  GameModelPool::Instance().DestroyAll();
  engine::DestroyImmediate(instance->GetComponent<GameItemObject>());
  EXPECT_FALSE(kept->game_item());
}

TEST_F(ModelBaseTest, AnimationItemsDriveTheAnimator) {
  const auto model = LoadedHero();
  engine::Animator& animator = *model->game_item()->GetComponent<engine::Animator>();
  SetGlobal("model", model);
  RunLua("assert(model:IsActiving(nil)); model:StartActive('hero_run'); model:StartActive('none')");
  RunFrames(20);
  // The sequence stays active past its 0.04 seconds while the animator is in Run. Leaving for
  // Stand is what ends it.
  EXPECT_TRUE(model->IsActiving("hero_run")) << "running outlasts its duration";
  EXPECT_EQ(animator.GetLayerWeight(2), 0);
  RunLua("model:SpeedActive(3); model:PauseActive()");
  EXPECT_EQ(animator.speed(), 0);
  RunLua("model:ResumeActive()");
  // The item's speed 2 times the factor 3 gives 6, and the factor survives the pause.
  EXPECT_EQ(animator.speed(), 6);
  animator.Play("Stand");
  RunFrames();
  EXPECT_FALSE(model->IsActiving("hero_run"));

  // The second blow starts while the first is still active and must begin anew: the clip is 1
  // second long at speed 1, so a blow that merely went on would read 6 frames and not 3.
  for (int blow = 0; blow < 2; ++blow) {
    model->StartActive("hero_attack");
    RunFrames(3);
    EXPECT_NEAR(animator.CurrentNormalizedTime(0), 3 * kFrame, 1e-4);
    EXPECT_TRUE(model->IsActiving("hero_attack"));
  }
  RunFrames();
  EXPECT_FALSE(model->IsActiving("hero_attack"));

  model->StartActive("hero_wave");
  RunFrames();
  EXPECT_EQ(animator.CurrentStateName(2), "Wave");
  EXPECT_EQ(animator.GetLayerWeight(2), 1);
}

TEST_F(ModelBaseTest, ASequenceWaitsForTheInstanceAndHoldsAnOptimisedModelOnTheList) {
  const auto model = PlainModel::Create("hero", nullptr, nullptr, /*optimize=*/true);
  model->StartActive("hero_odd");
  // Nine passes with a tick of 1 would be far beyond the item's 0.04 seconds, but the clock of a
  // sequence does not run before the instance is there.
  for (int i = 0; i < 9; ++i) EntityRender::Render(0, 1);
  FinishLoading();
  EXPECT_TRUE(model->IsActiving("hero_odd"));
  EXPECT_EQ(EntityRender::GetRenderCount(), 1);
  RunFrames(3);
  EXPECT_FALSE(model->IsActiving("hero_odd")) << "items without an action drop out when due";
  EXPECT_EQ(EntityRender::GetRenderCount(), 0);
}

TEST_F(ModelBaseTest, AnEffectRidesOnTheLastBoneOfItsNameForItsDuration) {
  const auto model = LoadedHero({5, 0, 0});
  model->StartActive("hero_spark");
  // The effect is still there after 30 frames, and the one frame below takes it past its 0.49
  // seconds. Its speed is 1.5 * 2 = 3.
  RunFrames(30);
  ASSERT_EQ(Effects().size(), 1u);
  EXPECT_TRUE(Near(Effects()[0]->position(), {5, 2, 0}));
  const auto particles = Effects()[0]->GetComponent<engine::ParticleSystem>();
  EXPECT_TRUE(particles->is_playing());
  model->SpeedActive(2);
  EXPECT_EQ(particles->simulation_speed(), 3);
  RunFrames();
  EXPECT_TRUE(Effects().empty());
}

TEST_F(ModelBaseTest, ASixthEffectOfATemplateShowsNothing) {
  // Ten frames pass the delay of 0.09 seconds, and the duration of 9 keeps the earlier effects
  // alive while the later ones start.
  for (int i = 0; i < 6; ++i) {
    LoadedHero()->StartActive("hero_late");
    RunFrames(10);
  }
  EXPECT_EQ(Effects().size(), 5u);
}

TEST_F(ModelBaseTest, EffectsGoBackToTheirPoolHoweverTheirItemEnds) {
  const auto model = LoadedHero();
  model->StartActive("hero_spark");
  // This frame starts the item and so asks for the effect, which is still loading when StopActive
  // ends the item.
  RunFrames();
  model->StopActive();
  FinishLoading();
  EXPECT_EQ(InstancesInUse(), 1) << "it arrived after its item had ended";

  model->StartActive("hero_late");
  model->StopActive();
  RunFrames(7);
  EXPECT_EQ(InstancesInUse(), 2) << "a pending item of a stopped sequence still starts";
  // Starting another sequence ends the effect that the stopped one had left running, which leaves
  // the hero alone in use.
  model->StartActive("hero_run");
  EXPECT_EQ(InstancesInUse(), 1);

  model->StartActive("hero_spark");
  RunFrames();
  EXPECT_EQ(InstancesInUse(), 2);
  model->Destroy();
  EXPECT_EQ(InstancesInUse(), 0);
}

TEST_F(ModelBaseTest, TheTableIsReadInSortedOrderWithoutItsMalformedEntries) {
  // Outer and inner names are joined with an underscore, so a_b with c and a with b_c both give
  // a_b_c. In sorted order a comes first, so its item with time 2 stays and the other is reported.
  // Of the bag only the third item is sound, and it moves up to index 0.
  SetSequences(R"({
    a_b = {c = {}}, a = {b_c = {{type = "anim", time = 2}}}, [7] = {}, loose = 1,
    mixed = {bag = {{type = "effect", speed = "fast"}, 5, {type = "effect", name = "x"}, key = {}}},
  })");
  const ActiveManager& table = ActiveManager::Instance();
  EXPECT_EQ(table.GetActiveVo("a_b_c")->items.at(0).time, 2);
  ASSERT_EQ(table.GetActiveVo("mixed_bag")->items.size(), 1u);
  EXPECT_EQ(table.GetActiveVo("mixed_bag")->items[0].effect->name, "x");
  const std::string log = GLog::GetLogInfo();
  for (const char* line : {"--------key already exist-------: a_b_c", "skipped [7]: not a name",
                           "skipped [loose]: not a table", "mixed.bag: skipped [1]: speed",
                           "skipped [2]: not a table", "skipped [key]: not a position"}) {
    EXPECT_THAT(log, HasSubstr(line));
  }

  SetSequences("nil");
  EXPECT_FALSE(table.GetActiveVo("a_b_c"));
}

TEST_F(ModelBaseTest, ABoneIsFollowedOnlyWhileItsModelHoldsTheInstance) {
  const auto model = PlainModel::Create("hero", std::make_shared<SimpleAnchor>(5, 0, 0, 1, 0));
  SetGlobal("model", model);
  camera.set_forward({0, 0, -1});
  // The anchors are made before the instance arrives, so hand waits at the origin. The hero faces
  // along x, a yaw of 90, which turns the hand's offset (1, 0, 0) into (0, 0, -1). An unknown bone
  // gives the model's own place, and label takes its yaw of 180 from the camera.
  RunLua(R"(
    hand = TZ.Entity(TZ.BoneModelAnchor(model, "hand"))
    label = TZ.Entity(TZ.BoneUIAnchor(model, "no such bone", true))
    mirror = TZ.Entity(TZ.SpriteUIAnchor(model))
    moss = TZ.Entity(TZ.CellAttachAnchor(model, 0, 1, 0, 0, 45, 0)))");
  const auto at = [&](const char* name) { return Eval(name).Get("position").As<Vector3>(); };
  const auto yaw = [&](const char* name) {
    return Eval(name).GetPath("rotation.eulerAngles.y").As<float>();
  };
  EXPECT_EQ(at("hand"), Vector3());
  FinishLoading();
  RunFrames(2);
  EXPECT_TRUE(Near(at("hand"), {5, 0, -1}));
  EXPECT_TRUE(Near(at("label"), {5, 0, 0}));
  EXPECT_TRUE(Near(at("mirror"), {5, 0, 0}));
  EXPECT_TRUE(Near(at("moss"), {5, 1, 0}));
  EXPECT_TRUE(Near({yaw("hand"), yaw("label"), yaw("moss")}, {90, 180, 45}, 0.01f));

  model->Destroy();
  // This hero borrows the freed instance, so an anchor still tied to the object would now follow
  // it to the new place.
  LoadedHero({9, 9, 9});
  EXPECT_EQ(at("hand"), Vector3());
}

TEST_F(ModelBaseTest, ALineJoinsTheBonesOfTwoModels) {
  const auto from = LoadedHero({0, 0, 5}), to = LoadedHero({0, 0, 9});
  engine::GameObject& effect =
      test::Spawn(R"({"children": [{"components": [{"type": "LineRenderer"}]}]})");
  const auto line = effect.GetComponentInChildren<engine::LineRenderer>();
  SpriteConnectAnchor anchor(from, to, "hand", "root");
  // DrawLine has no line to draw on yet. The second SetObj passes an object without a
  // LineRenderer, and the line found first stays in use. The template has no child named root, so
  // that end lies at the model's own place, (0, 0, 9).
  anchor.DrawLine();
  anchor.SetObj(effect);
  anchor.SetObj(engine::GameObject::Create());
  anchor.OnRender(0, 0);
  const std::vector<Vector3> ends{{1, 0, 5}, {0, 0, 9}};
  EXPECT_EQ(line->positions(), ends);
  to->Destroy();
  anchor.OnRender(0, 0);
  EXPECT_EQ(line->positions(), ends) << "it does not chase the instance into the pool";
}

}  // namespace
}  // namespace tz
