/*
 * Checks the life of an entity: when it is stepped, how it hands over between its base anchor and
 * a face anchor, and when it is let go. EntityRender keeps the list of entities that each frame
 * walks through, first rendering and then running the late step; optimised entities join it only
 * while they have a reason to. Spy anchors write their calls into one list, so the order across
 * several anchors can be compared. The last tests run whole battles, with scripts tearing things
 * down during a pass and with the view switched on and off.
 */
#include "battle/view/anchors/copy_role_center_anchor.h"
#include "battle/view/entity_render.h"
#include "battle/world/objects/tz_map_obj.h"
#include "support/battle/view_test.h"

namespace tz {
namespace {

using engine::Vector3;
using test::Near;
using testing::ElementsAre;
using Calls = std::vector<std::string>;

// Writes into the list of the fixture through a reference, so an anchor must not be called after
// its test has ended. `goes_on` is what OnRender answers; false makes an entity drop it as its
// face anchor.
struct SpyAnchor : BasicModelAnchor {
  SpyAnchor(std::string name, Calls& calls, Vector3 place)
      : name(name), calls(calls), place(place) {}

  bool forzen() const override { return frozen; }
  Vector3 position() override { return place; }
  void OnAttach() override { calls.push_back(name + " attach"); }
  void OnPause() override { calls.push_back(name + " pause"); }
  void OnResume() override { calls.push_back(name + " resume"); }
  void OnProcess(FixedNum, FixedNum) override { calls.push_back(name + " process"); }
  void OnDetach() override { calls.push_back(name + " detach"); }
  bool OnRender(float, float) override {
    calls.push_back(name + " render");
    return goes_on;
  }

  std::string name;
  Calls& calls;
  Vector3 place;
  bool frozen = false;
  bool goes_on = true;
};

class EntityTest : public test::ViewTest {
 protected:
  std::shared_ptr<SpyAnchor> Spy(std::string name, Vector3 place = {}, bool frozen = false) {
    auto anchor = std::make_shared<SpyAnchor>(name, calls_, place);
    anchor->frozen = frozen;
    return anchor;
  }
  Calls TakeCalls() { return std::exchange(calls_, {}); }

  int CountAfterFrame() {
    RunFrames();
    return EntityRender::GetRenderCount();
  }

  Calls calls_;
};

TEST_F(EntityTest, AnOptimisedEntityIsSteppedOnlyWhileItHasAReason) {
  const auto entity = Entity::Make(Spy("base", {1, 2, 3}, /*frozen=*/true), true);
  EXPECT_EQ(entity->position(), Vector3(1, 2, 3));
  EXPECT_EQ(CountAfterFrame(), 0);
  EXPECT_THAT(TakeCalls(), ElementsAre("base attach"));

  // Each start adds a reason to be stepped and each stop takes one away. Two starts and one stop
  // leave one, and the entity joins the list with the next frame, not at once.
  entity->OptRenderStart();
  entity->OptRenderStart();
  EXPECT_EQ(EntityRender::GetRenderCount(), 0);
  entity->OptRenderStop();
  EXPECT_EQ(CountAfterFrame(), 1);
  // Three stops meet a single reason. The entity is still rendered in the frame that takes it off
  // the list, which makes the second "base render", and not in the one after.
  for (int i = 0; i < 3; ++i) entity->OptRenderStop();
  EXPECT_EQ(CountAfterFrame(), 0);
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("base render", "base render"));

  // Surplus stops were not counted, and being queued twice lists it once.
  entity->OptRenderStart();
  entity->OptRenderStop();
  entity->OptRenderStart();
  EXPECT_EQ(CountAfterFrame(), 1);
}

TEST_F(EntityTest, ANewBaseAnchorReplacesTheOldOneUntold) {
  const auto entity = Entity::Make(Spy("old", {1, 0, 0}, /*frozen=*/true), true);
  entity->AttachBaseAnchor(Spy("new", {2, 0, 0}));
  EXPECT_EQ(entity->position().x, 2);
  EXPECT_EQ(CountAfterFrame(), 1);
  EXPECT_THAT(TakeCalls(), ElementsAre("old attach", "new attach", "new render"));
}

TEST_F(EntityTest, AFaceAnchorTakesOverUntilItAnswersFalse) {
  const auto face = Spy("face", {2, 0, 0});
  const auto entity = Entity::Make(Spy("base", {1, 0, 0}), true);
  EXPECT_TRUE(entity->AttachFaceAnchor(face, [&](const auto& detached) {
    calls_.push_back(detached->position().x == 1 ? "told" : "told too early");
  }));
  // A second face anchor is refused while one is in place, and it is not even told of an attach.
  EXPECT_FALSE(entity->AttachFaceAnchor(Spy("second")));
  EXPECT_EQ(entity->position().x, 2);
  RunFrames();
  LogicStep();
  EXPECT_THAT(TakeCalls(), ElementsAre("base attach", "base pause", "face attach", "face render",
                                       "face process"));

  // The answer false ends the takeover within the same frame: the base anchor is resumed, the face
  // anchor detached, and only then is the callback told, so it already reads the base anchor's
  // position. The base anchor is rendered again from the next frame on.
  face->goes_on = false;
  RunFrames(2);
  EXPECT_THAT(TakeCalls(),
              ElementsAre("face render", "base resume", "face detach", "told", "base render"));
  entity->OptRenderStop();
  EXPECT_EQ(CountAfterFrame(), 0) << "the base anchor is one reason again";
}

TEST_F(EntityTest, ADestroyedEntityGetsOneMoreFrameAndIsThenLetGo) {
  const std::weak_ptr<Entity> listed = Entity::Make(Spy("listed"));
  const std::weak_ptr<Entity> resting = Entity::Make(nullptr, true);
  listed.lock()->Destroy();
  // The test holds only weak pointers, so this lock depends on the entity being kept alive
  // elsewhere, although it has no anchor and no reason to be stepped.
  resting.lock()->Destroy();
  RunFrames(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("listed attach", "listed render"));
  EXPECT_TRUE(listed.expired());
  EXPECT_TRUE(resting.expired());
}

TEST_F(EntityTest, EmptyingTheRegistryLeavesTheEntitiesAlone) {
  const auto entity = Entity::Make(Spy("base"));
  CopyRoleCenterAnchor::set_role_position({1, 1});
  // The entity is off the list but not marked as destroyed, and it can no longer be added. The
  // shared role position is cleared along with the list.
  EntityRender::Destroy();
  EXPECT_FALSE(entity->destory());
  EXPECT_FALSE(EntityRender::AddRender(*entity));
  EXPECT_EQ(CountAfterFrame(), 0);
  EXPECT_TRUE(CopyRoleCenterAnchor::role_position().IsZero());
}

TEST_F(EntityTest, DetachingAllSparesWhatAsksToBeSparedAndWhatTheCallbacksMake) {
  struct Keeper : Entity {
    bool keeps_face_anchor() const override { return true; }
  };
  const auto keeper = Entity::Make<Keeper>();
  keeper->AttachFaceAnchor(Spy("kept"));
  // The callback of `plain` runs in the middle of DetachAllAnchor and attaches anchors both to a
  // new entity and to `plain` itself. Neither may be detached by the same sweep. The callback
  // given with the new anchor must also survive the return of the old one, so that the later
  // DetachFaceAnchor finds it.
  RunLua(R"(
    plain = TZ.Entity()
    plain:AttachFaceAnchor(TZ.FixedAnchor(), function(entity)
      assert(entity == plain)
      made = TZ.Entity(true)
      made:AttachFaceAnchor(TZ.FixedAnchor())
      entity:AttachFaceAnchor(TZ.FixedAnchor(), function() second = true end)
    end)
    TZ.EntityRender.DetachAllAnchor()
    assert(made.anchor and plain.anchor and not second)
    plain:DetachFaceAnchor()
    assert(second, "the callback given with the next anchor is kept"))");
  EXPECT_TRUE(keeper->anchor());
  ExpectLuaError("plain:AttachFaceAnchor(nil)", "no anchor");
}

TEST_F(EntityTest, AnEntityMadeDuringAPassIsReachedInIt) {
  const auto face = Spy("face");
  face->goes_on = false;
  // The callback runs while the list is being walked. An entity that is listed at once is still
  // reached in this pass, while an optimised one waits in the queue for the next frame.
  Entity::Make()->AttachFaceAnchor(face, [&](const auto&) {
    Entity::Make(Spy("at once"));
    Entity::Make(Spy("queued"), true);
  });
  RunFrames();
  EXPECT_THAT(calls_, testing::Contains("at once render"));
  EXPECT_THAT(calls_, testing::Not(testing::Contains("queued render")));
}

// The late pass passes by the entities whose class has no late step of its own.
TEST_F(EntityTest, TheLateStepReachesEveryClassThatHasOneInOrder) {
  struct Late : Entity {
    Late(std::string name, Calls& calls) : name(std::move(name)), calls(calls) {}
    void LateUpdate() override {
      calls.push_back(name + " late");
      // Only the entity named "first" makes another, otherwise the pass would never end. The new
      // one comes after "second" because it is added at the end of the list.
      if (name == "first") Make<Late>("made in the pass", calls);
    }
    std::string name;
    Calls& calls;
  };
  // Has no LateUpdate of its own and must still be reached, so looking only at the class itself
  // would not be enough.
  struct Inherits : Late {
    using Late::Late;
  };
  Entity::Make<Late>("first", calls_);
  Entity::Make(Spy("plain"));
  Entity::Make<Inherits>("second", calls_);
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("plain attach", "plain render", "first late", "second late",
                                       "made in the pass late"));
}

TEST_F(EntityTest, CallbacksThatHoldTheirEntityDoNotKeepItOnceItIsDestroyed) {
  StartBattle(test::FlatSketch(4, 4));
  // Both callbacks hold the entity, and the entity holds them through its anchors, a ring that the
  // script's collector cannot see through on the C++ side. Destroying the entity has to break it
  // by dropping the callbacks. Collecting several times lets objects go that are only released
  // once the finalizers of others have run.
  const std::weak_ptr<Entity> entity = RunLua(R"(
    local anchor = TZ.ParabolaAnchor(Engine.Vector2(0, 0), Engine.Vector2(900, 0), 1, 1)
    local entity = TZ.Entity(anchor)
    anchor:SetTargetCallback(function() return entity, anchor end)
    entity:AttachFaceAnchor(TZ.FixedAnchor(), function() return entity end)
    entity:Destroy()
    return entity)")
                                           .As<std::shared_ptr<Entity>>();
  RunFrames();
  for (int i = 0; i < 3; ++i) lua().CollectGarbage();
  EXPECT_TRUE(entity.expired());
}

// Every place from which the view calls a script, against everything that a script can tear down.
TEST_F(EntityTest, ACallbackMayTearAnythingDownInTheMiddleOfAPass) {
  StartBattle(test::FlatSketch(12, 12));
  // Each entry of `places` arranges for the view to call `act` soon; the glide of 0.1 at 10 units
  // a second, for one, lasts less than a frame. Begin rebuilds battle and registry first, so no
  // combination starts from what the last one left. The callback acts only once, since it may be
  // called again, and then drops the entity and collects garbage, so that whatever lost its last
  // reference is gone while the caller is still running.
  RunLua(R"(
    local Battle, V2 = TZ.BattleSceneAdapt, Engine.Vector2
    local function Sprite() return TZ.SpriteControlAdapt.CreateSprite(0, 5500, 5500, 0, 1, 0, 1, 1, 0, 0, 0) end
    local function Rise(act)
      local anchor = TZ.CellTransformAnchor(1, 1, 0, TZ.MapCellSide.Front, -1)
      anchor:Translate(Engine.Vector3(0, 0.1, 0), 10, act)
      return anchor
    end
    places = {
      function(act) entity:AttachFaceAnchor(TZ.CellRiffAnchor(1, 1, 0, 0, 1, 0, 0, 0.1, 50), act) end,
      function(act) entity:AttachFaceAnchor(Rise(act)) end,
      function(act)
        local anchor = TZ.ParabolaAnchor(V2(0, 0), V2(900, 0), 20, 1)
        entity:AttachFaceAnchor(anchor)
        anchor:SetTargetCallback(act)
      end,
      function(act)
        local anchor = TZ.MovetoAnchor(Sprite(), 1)
        anchor:SetTargetBySpriteId(Sprite(), act)
        entity:AttachFaceAnchor(anchor)
      end,
      function(act) TZ.RenderAreaAdapt.SetSpriteRenderCallback(act, nil) end,
      function(act) TZ.RenderAreaAdapt.SetSpriteRenderCallback(nil, act) end,
    }
    acts = {
      function() entity:Destroy() end,
      function() entity:DetachFaceAnchor() end,
      function() TZ.EntityRender.Destroy() end,
      function() TZ.RenderAreaAdapt.Clear() end,
      function() TZ.RenderAreaAdapt.Destroy() end,
      function() TZ.CameraManager.Instance:FreeTrunkStrategy() end,
      function() Battle.SetSpriteRenderArea(0, 0, 1, 1) end,
      function() Battle.UpdateAll(1) end,
      function() Battle.Destroy(); Battle.DestroyGame(); TZ.EntityRender.Destroy() end,
      function() error("the script's fault") end,
    }
    function Begin(place, act)
      Battle.Destroy()
      TZ.EntityRender.Destroy()
      Battle.StartGame(100, true)
      Battle.InitMapData(1, 3)
      local role = Sprite()
      Sprite()
      TZ.Entity(TZ.FrameCenterAnchor(role))
      entity, called = TZ.Entity(TZ.RoleCenterAnchor(role)), false
      TZ.Entity(TZ.SpriteCenterAnchor(role))
      TZ.CameraManager.Instance:FreeTrunkStrategy()
      TZ.CameraManager.Instance:SetCameraPosition(20, 20, 0, 0, 5, -5, false, 3, 3)
      TZ.CameraManager.Instance:SetFollowTruckStrategy(role, 0, 5, -5, 0, 0, false, true)
      places[place](function()
        if called then return end
        called = true
        acts[act]()
        entity = nil
        collectgarbage()
      end)
    end)");

  const int acts = Eval("#acts").As<int>();
  for (int place = 1; place <= Eval("#places").As<int>(); ++place) {
    for (int act = 1; act <= acts; ++act) {
      SCOPED_TRACE(testing::Message() << "place " << place << ", act " << act);
      Eval("Begin").Call(place, act);
      // Frames and logic steps alternate twice, so that damage left behind by the act has a chance
      // to show in a later pass of either kind.
      for (int i = 0; i < 2; ++i) {
        RunFrames(2);
        LogicStep();
      }
      EXPECT_EQ(Eval("called"), true);
      // The act that raises an error has to stay last in its list, because only the last index
      // expects the message in the log.
      if (act == acts) ExpectLogged("the script's fault");
    }
  }
}

// What the world does in a scripted fight, with a hash of every sprite at every logic frame.
uint64_t PlayFight(bool with_view, int frames_per_second) {
  test::TestApp app;
  test::Content content;
  test::Scripting scripts;
  engine::Application::set_target_frame_rate(frames_per_second);
  test::StartBattle(
      app, content,
      {"0000000000", "00x0001100", "0000B01100", "00.0000000", "0000000x00", "0000000000"});
  if (with_view) {
    test::DriveView();
    test::AddMainCamera();
  }
  scripts.SetGlobal("with_view", with_view);
  // The runs have to draw the same random numbers in the same order. Play therefore draws them for
  // each sprite before it looks at `roles`, which is filled only with a view; a draw inside that
  // branch would shift the rest of the fight.
  scripts.RunLua(R"(
    local TZ, Sprites, random = Vek.TZ, Vek.TZ.SpriteControlAdapt, FixedRandom(7)
    local camera, ids, roles = TZ.CameraManager.Instance, {}, {}
    for i = 1, 8 do ids[i] = Sprites.CreateSprite(0, i * 1100, 500, 0, 1, 0, 300, 1000, 0, 0, 0) end
    if with_view then
      TZ.RenderAreaAdapt.SetSpriteRenderCallback(function(shown, id)
        if shown == 0 then return end
        roles[id] = TZ.RoleCenterAnchor(id)
        local shot = TZ.MovetoAnchor(id, 2)
        shot:SetTargetBySpriteId(ids[1], nil)
        for _, anchor in ipairs({roles[id], shot, TZ.SpriteNormalAnchor(id),
            TZ.SpriteApertureAnchor(id, 1, false), TZ.SpriteSkillAreaAnchor(id, 4, false)}) do
          TZ.Entity(anchor)
        end
      end, function() end)
      camera:SetCameraPosition(1, 0, 0, 0, 5, -5, false, 4, 4)
      camera:SetFollowTruckStrategy(ids[1], 0, 5, -5, 0, 3, false, true)
      camera:SetFollowTruckIsMoveState(true)
    end
    function Play(frame)
      for _, id in ipairs(ids) do
        local x, y = random:Range(-4000, 4000), random:Range(-4000, 4000)
        Sprites.MoveSprite(id, x, y, x, y, false, 0, 0, 0)
        if random:Range(0, 20) == 0 then Sprites.LiftSprite(id, 300, -10) end
        if roles[id] then roles[id]:SetInput(y, x) end
        camera:SetFollowTruckInput(y, x)
      end
      TZ.BattleSceneAdapt.UpdateAll(frame)
    end)");

  uint64_t hash = 0;
  for (int frame = 1; frame <= 60; ++frame) {
    scripts.Eval("Play").Call(frame);
    // These 0.1 s hold 3 frames at 30 a second but 14 or 15 at 144, so the view gets a different
    // number of chances to disturb the world.
    app.RunSeconds(0.1f);
    for (const auto& sprite : BattleSceneAdapt::map_obj()->map_sprites()) {
      for (const FixedNum value : {sprite->position().x, sprite->position().y, sprite->header().x,
                                   sprite->header().y, sprite->altitude()}) {
        // The raw bits go in, so even the smallest difference in a fixed number counts, and
        // multiplying after each value makes the order count too.
        hash = (hash ^ value.raw()) * 0x100000001b3;
      }
    }
  }
  // Guards against an empty comparison: with the view on, more than ten entities must really be
  // listed, and without it they must not be.
  EXPECT_EQ(EntityRender::GetRenderCount() > 10, with_view);
  return hash;
}

TEST(ViewAndWorld, TheViewAndItsFrameRateChangeNothingInTheWorld) {
  const uint64_t unseen = PlayFight(false, 60);
  EXPECT_EQ(PlayFight(true, 30), unseen);
  EXPECT_EQ(PlayFight(true, 144), unseen);
}

}  // namespace
}  // namespace tz
