/*
 * Moves a sprite, or takes a map cell, by small known amounts and checks the world position and
 * rotation that an anchor then shows. An anchor is either wrapped in an entity and stepped by
 * RunFrames and LogicStep, or driven by hand: OnProcess measures a logic step, OnRender advances
 * the shown place by a frame's seconds. Map coordinates (x, y) become world (x, z), with the
 * height in between. Anchors of the player's own role also share a static position and header in
 * CopyRoleCenterAnchor, which some tests set directly.
 */
#include "battle/view/anchors/cell_anchors.h"
#include "battle/view/anchors/copy_role_center_anchor.h"
#include "battle/view/anchors/parabola_anchor.h"
#include "battle/view/anchors/sprite_aperture_anchor.h"
#include "battle/view/anchors/sprite_pet_anchor.h"
#include "battle/view/anchors/sprite_skill_area_anchor.h"
#include "battle/world/objects/tz_object_manager.h"
#include "engine/render/line_renderer.h"
#include "support/battle/view_test.h"

namespace tz {
namespace {

using engine::Vector3;
using test::Near;
using test::PutSprite;
using test::Vec;

constexpr FixedNum kTick = test::Num(0.1);

Vector3 Facing(engine::Quaternion rotation) { return rotation * engine::kForward; }

class AnchorsTest : public test::ViewTest {
 protected:
  // Level ground at altitude 1, and a sprite on it.
  void StartFlat(Vector3 offset = {}) {
    StartBattle(test::FlatSketch(40, 40), 1, offset);
    sprite = PutSprite(5, 5);
  }

  template <class Anchor, class... Args>
  std::shared_ptr<Anchor> Attached(Args... args) {
    const auto anchor = std::make_shared<Anchor>(args...);
    anchor->OnAttach();
    return anchor;
  }

  void Move(double dx, double dy) { sprite->MoveToPosition(sprite->position() + Vec(dx, dy)); }

  std::shared_ptr<TzSpriteObj> sprite;
};

TEST_F(AnchorsTest, ASpriteIsShownOneStepBehindAtItsMeasuredSpeed) {
  StartFlat({100, 20, 300});
  SetGlobal("id", sprite->uid());
  RunLua(
      "smooth, live = TZ.Entity(TZ.FrameCenterAnchor(id)), TZ.Entity(TZ.SpriteCenterAnchor(id))");
  const auto at = [&](const char* name) { return Eval(name).Get("position").As<Vector3>(); };

  // The step covers 0.6 along x and 3 upwards in 0.1 s. Two frames are a third of that time and
  // put the smooth anchor at 105 + 0.2 and 21 + 1, while the live one is already at the end. Nine
  // frames make one and a half steps, 105 + 0.9 and 21 + 4.5.
  Move(0.6, 0);
  sprite->set_height(3);
  LogicStep();
  RunFrames(2);
  EXPECT_TRUE(Near(at("smooth"), {105.2, 22, 305}));
  EXPECT_TRUE(Near(at("live"), {105.6, 24, 305}));
  RunFrames(7);
  EXPECT_TRUE(Near(at("smooth"), {105.9, 25.5, 305}, 1e-3f)) << "a late step lets it run on";

  Move(0, 0.6);
  LogicStep();
  // With the game stopped the frames add nothing, so the anchor stays at the start of the step
  // just measured, which is where the step before it ended.
  BattleSceneAdapt::StopGame();
  RunFrames(3);
  EXPECT_TRUE(Near(at("smooth"), {105.6, 24, 305}));

  TzObjectManager::Instance().RemoveTzObject(*sprite);
  LogicStep();
  RunFrames();
  EXPECT_EQ(at("smooth"), Vector3());
}

TEST_F(AnchorsTest, TheOriginCountsAsNoPositionAndATickOfZeroAsNoSpeed) {
  StartFlat();
  const auto anchor = Attached<FollowSpriteAnchor>(sprite->uid());
  // The first step measures 1 unit a second, starting from x = 5. The second finds the sprite at
  // the origin, moves the start on to the last real place, 5.1, and keeps the speed, so half a
  // second later x is 5.6.
  Move(0.1, 0);
  anchor->OnProcess(0, kTick);
  sprite->MoveToPosition({0, 0});
  anchor->OnProcess(0, kTick);
  anchor->OnRender(0, 0.5f);
  EXPECT_TRUE(Near(anchor->position(), {5.6, 1, 5}));

  sprite->MoveToPosition({9, 9});
  sprite->set_height(1);
  // A tick of zero leaves nothing to divide by. The anchor rests at 5.1 and does not yet show the
  // jump to (9, 9).
  anchor->OnProcess(0, 0);
  anchor->OnRender(0, 0.5f);
  EXPECT_TRUE(Near(anchor->position(), {5.1, 1, 5}));
}

TEST_F(AnchorsTest, RotationsSnapFirstAndThenEaseOrSpin) {
  StartFlat();
  sprite->set_header({1, 0});
  const auto slow = Attached<FollowSpriteAnchor>(sprite->uid());
  const auto quick = Attached<FrameCenterAnchor>(sprite->uid());
  EXPECT_TRUE(Near(Facing(slow->rotation()), {1, 0, 0}));
  // This read is made for its effect alone: the first one snaps to the header and later ones ease.
  // Without it, the check on the quick anchor would meet the snap to 0 degrees.
  quick->rotation();
  sprite->set_header({0, 1});
  EXPECT_NEAR(engine::EulerAngles(slow->rotation()).y, 78.5, 0.5);
  EXPECT_NEAR(engine::EulerAngles(quick->rotation()).y, 52.9, 0.5);

  SetGlobal("id", sprite->uid());
  RunLua("spin = TZ.SpriteNormalAnchor(id); spinner = TZ.Entity(spin); spin:BuildRotate(-90)");
  RunFrames(60);
  EXPECT_NEAR(Eval("spinner.rotation.eulerAngles.y").As<float>(), 270, 0.01);
}

TEST_F(AnchorsTest, AnUnknownSpriteLeavesAnAnchorAtTheOrigin) {
  StartFlat({1, 2, 3});
  RunLua(R"(entities = {}
    for i, anchor in ipairs({TZ.FrameCenterAnchor(99), TZ.SpriteCenterAnchor(99), TZ.RoleCenterAnchor(99),
        TZ.SpriteApertureAnchor(99, 1, false), TZ.SpriteSkillAreaAnchor(99, 3, true)}) do
      entities[i] = TZ.Entity(anchor)
    end)");
  LogicStep();
  RunFrames();
  RunLua(R"(for _, entity in ipairs(entities) do
      assert(entity.position == Engine.Vector3(0, 0, 0) and entity.rotation.w == 1)
    end)");
  ExpectLuaError("TZ.MovetoAnchor(99, 1)", "no sprite 99");
  ExpectLuaError("TZ.FrameCenterAnchor(0)", "type mismatch");
}

TEST_F(AnchorsTest, CellsAndFixedPlacesTakeTheOffsetInTheirOwnOrder) {
  // Cells are 2 units wide here, so cell (1, 0) has its centre at x = 10 + 3 and z = 20 + 1: a
  // cell takes its depth from the offset's second number and its height from the third. Places in
  // thousandths use the offset as it stands, 3000 and 2500 giving x = 10 + 3 and z = 30 + 2.5.
  // SetAtSprite with the unknown id 99 changes neither place nor rotation.
  StartBattle({"00", "03"}, 2, {10, 20, 30});
  RunLua(R"(
    local function At(anchor, x, y, z) assert(anchor.position == Engine.Vector3(x, y, z), tostring(anchor.position)) end
    local cell = TZ.BuildCenterAnchor(1, 0, 2, TZ.MapCellSide.Right, 0.25)
    At(cell, 13, 35.25, 21)
    assert(cell.forzen and cell.header == TZ.MapCellSide.Right)
    assert(math.abs(cell.rotation.eulerAngles.y - 90) < 0.01)

    fixed = TZ.FixedAnchor()
    fixed:SetCellPosition(1, 0, 2)
    At(fixed, 13, 35.5, 21)
    fixed:SetAtPositionHeader(3000, 2500, -1, 0)
    At(fixed, 13, 24, 32.5)
    fixed:SetAtPosition(-1000, 0)
    fixed:SetAtSprite(99, 1, 1)
    At(fixed, 9, 20, 30)
    assert(math.abs(fixed.rotation.eulerAngles.y - 270) < 0.01)
    assert(TZ.SimpleAnchor(1, 2, 3, 0, 0).rotation.w == 1))");
  SetGlobal("id", PutSprite(1, 1)->uid());
  RunLua("fixed:SetAtSprite(id, 2, 0.5)");
  EXPECT_TRUE(Near(Eval("fixed.position").As<Vector3>(), {11, 22.5, 33}));
}

TEST_F(AnchorsTest, AGlideStopsShortOfItsLength) {
  StartFlat();
  RunLua(R"(
    local cell, effect = TZ.CellCenterAnchor(0, 0, 0, 0), TZ.EffectTransformAnchor(0.5, 0.5, 0.5)
    cell:Translate(0, 2, 0, 7)
    effect:Translate(Engine.Vector3(0, 2, 0), 7)
    entities = {TZ.Entity(cell), TZ.Entity(effect)})");
  // A frame covers 7/60, about 0.117, of a glide that is 2 long. Seventeen frames make 1.983; an
  // eighteenth would pass the end, so it is not taken and the remainder is never made up.
  RunFrames(30);
  for (const script::Value& entity : Eval("entities").Elements()) {
    EXPECT_TRUE(Near(entity.Get("position").As<Vector3>(), {0.5, 0.5 + 17 * 7 * kFrame, 0.5}));
  }
}

TEST_F(AnchorsTest, ACellRisesNoHigherThanItsPlaceAndCallsBackOnce) {
  StartFlat();
  CellTransformAnchor anchor(0, 0, 0, MapCellSide::None, -1);
  int ends = 0;
  anchor.Translate({0, 2, 0}, 1, [&] { ++ends; });
  // The anchor starts one unit below its place at 0.5 and gains 0.4 a frame; the third frame would
  // give 0.7 and is held at 0.5. The glide counts on towards its own length of 2, so after 1.6 it
  // has not ended yet.
  for (const float y : {-0.1f, 0.3f, 0.5f, 0.5f}) {
    anchor.OnRender(0, 0.4f);
    EXPECT_NEAR(anchor.position().y, y, 1e-5);
  }
  EXPECT_EQ(ends, 0);
  for (int i = 0; i < 5; ++i) anchor.OnRender(0, 0.4f);
  EXPECT_EQ(ends, 1);

  anchor.Translate({}, 1, [&] { ++ends; });
  EXPECT_EQ(ends, 2) << "a glide of no length ends at once";
}

TEST_F(AnchorsTest, ACellShakesThenFallsOrGoesOutAndBack) {
  StartFlat();
  const auto shake = Attached<CellShakeAnchor>(0, 0, 0, MapCellSide::None, 0.25f);
  shake->SetSpeed(1);
  float lowest = 9, highest = -9;
  // These 385 frames take just over six seconds, all of them spent shaking between 0.5 and 1. The
  // frame after them already falls, by 5 units in 0.1 s.
  for (int i = 0; i <= 6 * 64; ++i) {
    shake->OnRender(0, 1.0f / 64);
    lowest = std::min(lowest, shake->position().y);
    highest = std::max(highest, shake->position().y);
  }
  EXPECT_NEAR(lowest, 0.5, 0.07);
  EXPECT_NEAR(highest, 1, 0.07);
  const float before = shake->position().y;
  shake->OnRender(0, 0.1f);
  EXPECT_NEAR(shake->position().y, before - 5, 1e-4);

  const auto jolted = Attached<CellShakeAnchor>(0, 0, 0, MapCellSide::None, 0.25f);
  jolted->SetSpeed(1);
  jolted->OnRender(0, 0.5f);
  for (int i = 0; i < 30; ++i) jolted->OnRender(0, 0.01f);
  EXPECT_GT(jolted->position().y, 0.78f) << "it swings on after a long frame";

  CellRiffAnchor riff(0, 0, 0, MapCellSide::None, 3, 0, 0, 1, 2);
  // Each frame moves a quarter of a unit: three out from the centre at 0.5, four back past it to
  // 0.25, then one at rest. Only the ninth answers false, the answer on which an entity lets go of
  // a face anchor.
  for (const float x : {0.75f, 1.0f, 1.25f, 1.0f, 0.75f, 0.5f, 0.25f, 0.25f}) {
    EXPECT_TRUE(riff.OnRender(0, 0.125f));
    EXPECT_EQ(riff.position().x, x);
  }
  EXPECT_FALSE(riff.OnRender(0, 0.125f));
}

TEST_F(AnchorsTest, AProjectileTellsOnceWhetherItArrived) {
  StartFlat();
  const auto target = PutSprite(8, 5);
  SetGlobal("from", sprite->uid());
  SetGlobal("to", target->uid());
  RunLua(R"(told = ""
    function Shoot()
      local anchor = TZ.MovetoAnchor(from, 5)
      anchor:SetTargetBySpriteId(to, function(reached) told = told .. tostring(reached) end)
      return TZ.Entity(anchor)
    end
    shot = Shoot()
    ahead = TZ.MovetoAnchor(from, 4)
    ahead:SetTargetByMoveTime(0.5))");
  EXPECT_THAT(Eval("ahead.targetPos").As<FixedVec2>(), test::About(5, 7));
  // A step covers 0.5 and the target's centre is 3 away, so nine steps leave room for a second
  // call, which would make the string "truetrue".
  for (int i = 0; i < 9; ++i) LogicStep();
  RunFrames();
  EXPECT_EQ(Eval("told"), "true");
  EXPECT_TRUE(Near(Eval("shot.position").As<Vector3>(), {8, 1, 5})) << "one step after the rim";
  EXPECT_TRUE(Near(Facing(Eval("shot.rotation").As<engine::Quaternion>()), {1, 0, 0}));

  RunLua("told = ''; Shoot()");
  target->MoveToPosition({30, 5});
  for (int i = 0; i < 3; ++i) LogicStep();
  EXPECT_EQ(Eval("told"), "false");
}

TEST_F(AnchorsTest, AThrowArchesBetweenColumnsAndKeepsCallingPastItsEnd) {
  StartBattle({"1004"}, 1, {10, 0, 0});
  ParabolaAnchor anchor({500, 500}, {3500, 500}, 2, 3);
  int calls = 0;
  anchor.SetTargetCallback([&] { ++calls; });
  EXPECT_TRUE(Near(anchor.position(), {10.5, 2, 0.5}));
  // This is half of the flight. The height is a cubic Bezier curve at its middle, (2 + 3 * 5 + 3 *
  // 5 + 5) / 8 = 4.625, with both control heights at 5.
  anchor.OnProcess(0, test::Num(0.25));
  EXPECT_TRUE(Near(anchor.position(), {12, (2 + 6 * 5 + 5) / 8.0, 0.5}));
  EXPECT_EQ(calls, 0);
  anchor.OnProcess(0, test::Num(0.26));
  EXPECT_TRUE(Near(anchor.position(), {13.5, 5, 0.5}));
  // Reading the position is what runs the callback, not OnProcess: past the end, the read in the
  // check above and this one make two calls.
  anchor.position();
  EXPECT_EQ(calls, 2);

  ParabolaAnchor on_the_spot({500, 500}, {500, 500}, 1, 3);
  on_the_spot.SetTargetCallback([&] { ++calls; });
  EXPECT_TRUE(Near(on_the_spot.position(), {10.5, 2, 0.5}));
  EXPECT_EQ(calls, 3);
}

TEST(BezierTest, APathHasAsManyPointsAsAskedFor) {
  const Vector3 start(1, 2, 3), end(9, 2, 3);
  EXPECT_TRUE(Bezier().GetCurvePath(start, end, 6, 0).empty());
  EXPECT_EQ(Bezier().GetCurvePath(start, end, 6, 1), std::vector{start});
  // Both ends are exact, and with the two control heights at 6 the middle is (2 + 18 + 18 + 2) / 8
  // = 5.
  EXPECT_EQ(Bezier().GetCurvePath(start, end, 6, 3), (std::vector{start, {5, 5, 3}, end}));
}

TEST_F(AnchorsTest, APetTrailsItsOwnerAndBobsAboveIt) {
  StartFlat();
  const auto pet = Entity::Make(std::make_shared<SpritePetAnchor>(sprite->uid(), 1.0f));
  const auto ground = [&] { return Vector3(pet->position().x, 0, pet->position().z); };
  RunSeconds(2);
  EXPECT_TRUE(Near(ground(), {5, 0, 4}));

  // The place behind the owner jumps from (5, 4) to (9, 4). The pet covers 1.5 in 31 frames, which
  // is 3 units a second with one frame gone before it sets off.
  Move(4, 0);
  RunFrames(31);
  EXPECT_NEAR(engine::Distance(ground(), {5, 0, 4}), 1.5, 1e-3);
  RunSeconds(2);
  EXPECT_TRUE(Near(ground(), {9, 0, 4.5}, 0.501f));
  EXPECT_NEAR(pet->position().y, 1.55, 0.27);

  Move(20, 0);
  RunFrames();
  EXPECT_TRUE(Near(ground(), {29, 0, 4}));
}

TEST_F(AnchorsTest, ASkillAreaStandsOnTheCasterOrAtTheAim) {
  StartFlat();
  const struct {
    SkillAreaType type;
    Vector3 position, facing;
  } cases[] = {
      {SkillAreaType::outerCircle, {5, 1, 5}, {0, 0, 1}},
      {SkillAreaType::innerCircle, {8, 1, 5}, {0, 0, 1}},
      {SkillAreaType::parabola, {8, 1, 5}, {0, 0, 1}},
      {SkillAreaType::sector, {5, 1, 5}, {1, 0, 0}},
      {SkillAreaType::cube, {5, 1, 5}, {1, 0, 0}},
  };
  for (const auto& one : cases) {
    const auto anchor = Attached<SpriteSkillAreaAnchor>(sprite->uid(), int(one.type), false);
    // The reach is 6 and the stick is half out along x, so the aim lies 3 units from the caster,
    // at x = 8.
    anchor->Input(6, 0.5f, 0);
    EXPECT_TRUE(Near(anchor->position(), one.position)) << base::NameOf(one.type);
    EXPECT_TRUE(Near(Facing(anchor->rotation()), one.facing)) << base::NameOf(one.type);
  }

  const auto own = Attached<SpriteSkillAreaAnchor>(sprite->uid(), 1, true);
  Move(1, 0);
  // One step would prove nothing, because a following anchor shows a move a step late. After two
  // it would stand at x = 6 if it followed its own sprite.
  for (int i = 0; i < 2; ++i) own->OnProcess(0, kTick);
  EXPECT_TRUE(Near(own->position(), {5, 1, 5}));
  CopyRoleCenterAnchor::set_role_position({7, 8});
  EXPECT_TRUE(Near(own->position(), {7, 1, 8}));
}

TEST_F(AnchorsTest, ASkillAreaDrawsItsArcOrItsPath) {
  StartFlat({0, 2, 0});
  auto& line = engine::GameObject::Create().AddComponent<engine::LineRenderer>();
  SetGlobal("line", line);
  SetGlobal("id", sprite->uid());
  RunLua(R"(
    arc = TZ.SpriteSkillAreaAnchor(id, TZ.SkillAreaType.parabola, false)
    TZ.Entity(arc)
    arc:Input(6, 0, 1)
    arc:SetLineRender(line))");
  // The points are relative to the aim, where the area stands, so the arc ends at the caster, 6
  // units back. Near its middle the height is three quarters of the control height of 3.5.
  ASSERT_EQ(line.position_count(), 20);
  EXPECT_TRUE(Near(line.GetPosition(19), {0, 0, -6}));
  EXPECT_NEAR(line.GetPosition(10).y, 0.75 * 3.5, 0.01);

  RunLua("arc:Input(0, 0, 1); arc:SetLineRender(line)");
  EXPECT_THAT(line.positions(), testing::Each(Vector3()));

  RunLua(R"(
    local rebound = TZ.SpriteSkillAreaAnchor(id, TZ.SkillAreaType.rebound, false)
    TZ.Entity(rebound)
    rebound:SetLineRender(line, {Engine.Vector3(1000, 2000), Engine.Vector3(500, 0)}))");
  EXPECT_EQ(line.positions(), (std::vector<Vector3>{{1, 3, 2}, {0.5, 3, 0}}));
}

// A role that walks along +y at 4 units a second, measured at a logic step.
class RoleTest : public AnchorsTest {
 protected:
  std::shared_ptr<RoleCenterAnchor> Walking(double x) {
    sprite = PutSprite(x, 1);
    const auto anchor = Attached<RoleCenterAnchor>(sprite->uid());
    Move(0, 0.4);
    anchor->OnProcess(0, kTick);
    return anchor;
  }
};

TEST_F(RoleTest, TheRoleTurnsWithTheJoystickAndEndsWhereTheWorldHasIt) {
  StartBattle(test::FlatSketch(30, 30));
  const auto role = Walking(5);
  // The joystick points across the world's movement. After 0.1 s the shown step of 0.4 is split,
  // 0.96 of it in the joystick's direction and 0.04 in the world's.
  role->SetInput(1000, 0);
  role->OnRender(0, 0.1f);
  EXPECT_TRUE(Near(role->position(), {5 + 0.4 * 0.96, 1, 1 + 0.4 * 0.04}));
  EXPECT_GT(Facing(role->rotation()).x, 0.99);
  EXPECT_THAT(CopyRoleCenterAnchor::role_position(), test::About(5.384, 1.016));
  EXPECT_EQ(CopyRoleCenterAnchor::role_header(), Vec(0, 1));

  role->SetInput(0, 1000);
  for (int i = 0; i < 25; ++i) role->OnRender(0, 0.1f);
  EXPECT_TRUE(Near(role->position(), {5, 1, 1 + 26 * 0.4}));
}

TEST_F(RoleTest, NoPredictionStartsForASlightTurnIntoAWallOrRightAfterSettingOff) {
  StartBattle({"00000x", "00000x", "00000x"});
  // The world's track runs along +y, so a change in x can only come from the prediction.
  const auto sideways = [](RoleCenterAnchor& role, int x, int y, float seconds = 0.1f) {
    const float before = role.position().x;
    role.SetInput(x, y);
    role.OnRender(0, seconds);
    return role.position().x - before;
  };
  // atan(87 / 1000) is 4.97 degrees and atan(88 / 1000) is 5.03, one on each side of a limit of 5
  // degrees. From x = 4.6 a step of 0.4 would touch the wall at 5.
  EXPECT_EQ(sideways(*Walking(2), 87, 1000), 0);
  EXPECT_GT(sideways(*Walking(2), 88, 1000), 0);
  EXPECT_EQ(sideways(*Walking(4.6), 1, 0), 0);

  const auto fresh = Walking(2);
  fresh->SetIsMoveSate(true);
  EXPECT_EQ(sideways(*fresh, 1, 0), 0);
  fresh->SetIsMoveSate(false);
  EXPECT_EQ(sideways(*fresh, 1, 0), 0);

  // Once the wall is in the way, the joystick's track is drawn back to the world's.
  const auto blocked = Walking(4.3);
  // 4.3 + 0.4 is 4.7 and still free; the next step would reach 5.1, inside the wall.
  EXPECT_GT(sideways(*blocked, 1, 0), 0.3);
  EXPECT_LT(sideways(*blocked, 1, 0), -0.2);
}

TEST_F(RoleTest, AMarkFollowsTheShownRoleOrItsOwnSprite) {
  StartFlat();
  const auto own = Attached<SpriteApertureAnchor>(sprite->uid(), int(ApertureType::Rotation), true);
  CopyRoleCenterAnchor::set_role_position({7, 8});
  EXPECT_TRUE(Near(own->position(), {7, 1, 8}));
  for (const float angle : {3.6f, 7.2f}) {
    EXPECT_NEAR(engine::EulerAngles(own->rotation()).y, angle, 1e-3);
  }

  const auto other = Attached<SpriteApertureAnchor>(sprite->uid(), int(ApertureType::Input), false);
  other->Input(1, 0);
  EXPECT_TRUE(Near(Facing(other->rotation()), {1, 0, 0}));
  sprite->set_speed(2);
  Move(0.1, 0);
  other->OnProcess(0, kTick);
  other->OnRender(0, 0.1f);
  EXPECT_TRUE(Near(other->position(), {5.2, 1, 5})) << "never slower than the speed rate";
  EXPECT_EQ(CopyRoleCenterAnchor::role_position(), Vec(7, 8));

  // While the game runs, this anchor renders without touching the shared role position. Once it is
  // stopped, rendering writes the start of the last measured step there.
  BattleSceneAdapt::StopGame();
  other->OnRender(0, 0.1f);
  EXPECT_EQ(CopyRoleCenterAnchor::role_position(), Vec(5, 5));
}

}  // namespace
}  // namespace tz
