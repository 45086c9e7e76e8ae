/*
 * Moves sprites over small sketched maps and checks where they end up: on the ground, in the air,
 * slid along a wall, refused or pushed apart. In a sketch the row is y and the character is x, and
 * the surface of a digit lies one above it, so '5' gives 6. Changes of position act at once, while
 * falls, jumps, lifts and pushes need Step, which lasts an eighth of a second. Tables that need a
 * new map for each row call Restart first.
 */
#include "battle/world/objects/groups.h"
#include "battle/world/objects/map_sprite_push_logic.h"
#include "battle/world/objects/sprite_jump_logic.h"
#include "battle/world/objects/sprite_lift_logic.h"
#include "battle/world/terrain/terrain_cells_logic.h"
#include "support/world/world_test.h"

namespace tz {
namespace {

using test::About;
using test::Num;
using test::Vec;

class Sprite : public test::WorldTest {
 protected:
  // The reference is good only while the sprite keeps the logic; a test that takes the logic out
  // has to hold the shared pointer.
  static SpriteJumpLogic& JumpOf(const TzSpriteObj& sprite) {
    return *sprite.logic<SpriteJumpLogic>(LogicGroup::Move);
  }
  static SpriteLiftLogic& LiftOf(const TzSpriteObj& sprite) {
    return *sprite.logic<SpriteLiftLogic>(LogicGroup::Appear);
  }

  // Loads the sketch into a world of its own.
  void Restart(const test::Sketch& sketch) {
    registry().RemoveAllTzObject();
    LoadMap(sketch);
  }
};

TEST_F(Sprite, WithoutAMapItIgnoresChanges) {
  const auto sprite = std::make_shared<TzSpriteObj>(1);
  EXPECT_FALSE(sprite->SetPosition({1, 1}, false));
  sprite->set_height(2);
  sprite->set_header({1, 0});
  EXPECT_EQ(sprite->altitude(), 0);
  EXPECT_EQ(sprite->header(), FixedVec2());
  EXPECT_THROW(sprite->local_position(), base::Error);
}

// Position (0, 0) counts as having no cell, although the map has one there. The step onto '5'
// climbs five levels and passes even with the check turned on. Leaving for the border '.' keeps
// the last surface, 6.
TEST_F(Sprite, AtTheOriginItHasNoCellAndMovesUnvetted) {
  LoadMap({"05."});
  const auto sprite = Spawn(0, 0);
  EXPECT_EQ(sprite->cell(), nullptr);
  EXPECT_TRUE(sprite->SetPosition(Vec(1.5, 0.5), true));
  EXPECT_EQ(sprite->surface(), 6);

  sprite->MoveToPosition(Vec(2.5, 0.5));
  EXPECT_EQ(sprite->cell(), nullptr);
  EXPECT_EQ(sprite->surface(), 6);
}

// Height is altitude minus surface and doesn't go below 0: on the building's surface of 2,
// altitude 1 gives 0 and altitude 5 gives 3. At height 3 the sprite no longer walks, so
// UpdateSurface finds the ground, 1.
TEST_F(Sprite, StandsOnABuildingOnlyWhileItWalks) {
  LoadMap({"B"});
  const auto sprite = Spawn(0.5, 0.5);
  EXPECT_EQ(sprite->surface(), 2);
  sprite->set_altitude(1);
  EXPECT_EQ(sprite->height(), 0);
  sprite->set_altitude(5);
  EXPECT_EQ(sprite->height(), 3);
  sprite->UpdateSurface();
  EXPECT_EQ(sprite->surface(), 1);
}

// The surface drops from 5 to 1, which leaves the sprite at height 4. Each step takes 20 / 8 =
// 2.5, so 4 becomes 1.5 and then 0 instead of -1. The jump logic ends one step after that.
TEST_F(Sprite, FallsOffALedgeAtTwentyUnitsASecond) {
  LoadMap({"40"});
  const auto sprite = Spawn(0.5, 0.5);
  sprite->set_position(Vec(1.5, 0.5));
  EXPECT_EQ(sprite->altitude(), 5);
  Step();
  EXPECT_THAT(sprite->height(), About(1.5));
  Step();
  EXPECT_EQ(sprite->height(), 0);
  EXPECT_TRUE(JumpOf(*sprite).is_jumping());
  Step();
  EXPECT_FALSE(JumpOf(*sprite).is_jumping());
}

TEST_F(Sprite, AJumpLogicTakenOutNoLongerHearsTheGround) {
  LoadMap({"40"});
  const auto sprite = Spawn(0.5, 0.5);
  const std::shared_ptr<SpriteJumpLogic> jump = sprite->logic<SpriteJumpLogic>(LogicGroup::Move);
  sprite->RemoveObjLogic(LogicGroup::Move);
  EXPECT_TRUE(sprite->on_surface_changed().empty());
  sprite->set_position(Vec(1.5, 0.5));
  EXPECT_FALSE(jump->is_jumping());
  EXPECT_EQ(sprite->altitude(), 1);
}

TEST_F(Sprite, DoesNotFallLessThanACellOrToASurfaceOfZero) {
  LoadMap({"1<3"});
  const auto sprite = Spawn(0.5, 0.5);
  sprite->MoveToPosition(Vec(1.0625, 0.5));
  EXPECT_EQ(sprite->height(), 0);

  sprite->MoveToPosition(Vec(2.5, 0.5));
  // The next move drops from surface 4 to 0, far more than a cell, and still starts no fall
  // because the new surface is 0.
  TzTerrain::GetTopCell(1, 0)->set_z(0);
  sprite->MoveToPosition(Vec(1, 0.5));
  EXPECT_EQ(sprite->altitude(), 0);
  EXPECT_FALSE(JumpOf(*sprite).is_jumping());
}

TEST_F(Sprite, JumpsUpFirstAndThenAcross) {
  LoadMap({"022"});
  const auto sprite = Spawn(0.5, 0.5);
  // Half of the 0.5 seconds goes into the rise from altitude 1 to 3, the other half into one unit
  // of x. That makes 0.5 a step, so three steps run past the target to 2 and the next one puts the
  // sprite on it.
  JumpOf(*sprite).Jump(sprite->position(), Vec(1.5, 0.5), 1, 3, Num(0.5));
  Step(2);
  EXPECT_EQ(sprite->position(), Vec(0.5, 0.5));
  EXPECT_EQ(sprite->height(), 2);
  Step(3);
  EXPECT_EQ(sprite->position(), Vec(2, 0.5));  // one step too far
  Step();
  EXPECT_EQ(sprite->position(), Vec(1.5, 0.5));
  EXPECT_EQ(sprite->altitude(), 3);
  EXPECT_FALSE(JumpOf(*sprite).is_jumping());
}

TEST_F(Sprite, ALiftFollowsAParabola) {
  LoadMap({"0"});
  const auto sprite = Spawn(0.5, 0.5);
  EXPECT_EQ(LiftOf(*sprite).gravity(), -10);
  // The first argument is the time to the top, not the whole flight: 10 * 0.5 * 0.5 / 2 = 1.25
  // after four steps, and four more bring the sprite down.
  LiftOf(*sprite).Lift(Num(0.5), -10);
  Step(4);
  EXPECT_EQ(sprite->height(), Num(1.25));
  Step(4);
  EXPECT_FALSE(LiftOf(*sprite).is_lifting());

  // In the air the speed is 2 / 1 - 10 / 2.
  sprite->set_height(2);
  LiftOf(*sprite).Lift(1, -10);
  Step(2);
  EXPECT_EQ(sprite->height(), Num(2 - 3 * 0.25 - 5 * 0.25 * 0.25));
}

TEST_F(Sprite, TheTerrainSlidesOrRefusesSteps) {
  enum Kind { kWalker, kAirborne, kTyped, kBlocking };
  const FixedVec2 start = Vec(1.5, 1.5);
  // Steps are 0.625 long, enough to get from the middle of a cell into the next. Vec(0.375, 0.5)
  // has the same length, so its slide can be compared with east.
  const FixedVec2 east = Vec(0.625, 0);
  const FixedVec2 north = Vec(0, 0.625);
  // A refused step leaves the sprite at its start, so the zero vector marks refusal and also
  // decides the expected return value.
  const FixedVec2 refused;
  const struct {
    const char* what;
    test::Sketch sketch;
    Kind kind;
    FixedVec2 step;
    FixedVec2 moved;
  } cases[] = {
      {"level ground", {"000", "000", "000"}, kWalker, east, east},
      {"any way down", {"000", "090", "000"}, kWalker, east, east},
      {"straight at a wall slides to -x", {"000", "000", "010"}, kWalker, north, -east},
      {"askew keeps the length", {"000", "000", "010"}, kWalker, Vec(0.375, 0.5), east},
      {"into a corner", {"000", "001", "010"}, kWalker, Vec(0.375, 0.5), refused},
      {"a building is a wall", {"000", "B0B", "0B0"}, kWalker, north, refused},
      {"a slope's cell is a level up", {"000", "00<", "000"}, kTyped, east, refused},
      {"inactive, on the ground", {"000", "00x", "000"}, kWalker, east, refused},
      {"inactive, in the air", {"000", "00x", "000"}, kAirborne, east, east},
      {"inactive, typed", {"000", "00x", "000"}, kTyped, east, east},
      {"off the grid, typed", {"00", "00", "00"}, kTyped, east, east},
      {"a typed sprite is not slid", {"000", "000", "010"}, kTyped, north, refused},
      {"blocking passes walls", {"000", "000", "010"}, kBlocking, north, north},
      {"a border stops anything", {"000", "00.", "000"}, kBlocking, east, refused},
      {"the next row's border, beyond the edge", {"00", "00", ".0"}, kTyped, east, refused},
  };
  for (const auto& [what, sketch, kind, step, moved] : cases) {
    Restart(sketch);
    const auto sprite = Spawn(1.5, 1.5);
    sprite->set_height(kind == kAirborne ? 1 : 0);
    sprite->set_sprite_type(kind == kTyped ? 1 : 0);
    sprite->set_block_move(kind == kBlocking);
    EXPECT_EQ(sprite->SetPosition(start + step, true), moved != refused) << what;
    EXPECT_EQ(sprite->position() - start, moved) << what;
  }
}

// The centre stays left of the wall at x = 2 in both steps, so it is the width that meets it. Type
// 1 is refused; type 0 is turned along y.
TEST_F(Sprite, AWideSpriteFeelsTheWallWithItsRim) {
  LoadMap({"000", "001", "000"});
  const auto sprite = Spawn(0.75, 1.5, 1.5);
  sprite->set_sprite_type(1);
  EXPECT_FALSE(sprite->SetPosition(Vec(1.25, 1.5), true));
  sprite->set_sprite_type(0);
  EXPECT_TRUE(sprite->SetPosition(Vec(1.25, 1.625), true));
  EXPECT_EQ(sprite->position().x, Num(0.75));  // slid along y
}

// The low edge of '<' is its left one. A step that begins inside the cell crosses no edge, so it
// gives None and can't enter either.
TEST_F(Sprite, ASlopeIsEnteredAcrossItsLowEdge) {
  LoadMap({"000", "0<0", "000"});
  const MapCell& slope = *TzTerrain::GetTopCell(1, 1);
  const std::pair<FixedVec2, MapCellSide> cases[] = {{Vec(0.5, 1.5), MapCellSide::Left},
                                                     {Vec(2.5, 1.5), MapCellSide::Right},
                                                     {Vec(1.5, 2.5), MapCellSide::Front},
                                                     {Vec(1.5, 0.5), MapCellSide::Back},
                                                     {Vec(1.25, 1.25), MapCellSide::None}};
  for (const auto& [from, side] : cases) {
    EXPECT_EQ(TerrainCellsLogic::GetIntersetSide(slope, from, Vec(1.5, 1.5)), side);
    EXPECT_EQ(TerrainCellsLogic::CanStepToSlop(slope, from, Vec(1.5, 1.5)),
              side == MapCellSide::Left);
  }
}

// Both radii are 1, so a gap of 1.5 is an overlap of 0.5 and the pushed sprite moves by that, up
// to 10 / 8 = 1.25 a step. At gap 0 there is no direction to push in. Two sprites in the air meet
// when their spans do: 1 + 1.5 reaches past 2, 1 + 1 only touches it. One on the ground and one in
// the air don't push.
TEST_F(Sprite, OverlappingSpritesPushEachOtherApart) {
  struct Body {
    double weight;
    double height = 0;
    double roof = 0;
    int group = SpriteGroup::None;
  };
  const struct {
    const char* what;
    Body a;
    Body b;
    double gap;
    double a_moves;
    double b_moves;
  } cases[] = {
      {"the lighter gives way", {2}, {1}, 1.5, 0, 0.5},
      {"at most ten units a second", {1}, {2}, 0.25, -1.25, 0},
      {"equal weights move the earlier", {1}, {1}, 1.5, -0.5, 0},
      {"an immovable first", {-1}, {9}, 1.5, 0, 0.5},
      {"an immovable second", {9}, {-1}, 1.5, -0.5, 0},
      {"two immovables", {-1}, {-1}, 1.5, 0, 0},
      {"just touching", {1}, {2}, 2, 0, 0},
      {"on one spot", {1}, {2}, 0, 0, 0},
      {"one in the air", {1, 0, 2}, {2, 0.5, 2}, 1.5, 0, 0},
      {"bodies that meet", {1, 1, 1.5}, {2, 2, 1.5}, 1.5, -0.5, 0},
      {"bodies that miss", {1, 1, 1}, {2, 2, 1}, 1.5, 0, 0},
      {"two players", {1, 0, 0, SpriteGroup::Player}, {2, 0, 0, SpriteGroup::Player}, 1.5, 0, 0},
  };
  for (const auto& [what, a, b, gap, a_moves, b_moves] : cases) {
    SCOPED_TRACE(what);
    Restart(test::FlatSketch(10, 3));
    map_->AddObjLogic(std::make_shared<MapSpritePushLogic>());
    std::vector<std::shared_ptr<TzSpriteObj>> sprites;
    for (const auto& [body, x] : {std::pair(a, 4.0), std::pair(b, 4 + gap)}) {
      const auto& sprite = sprites.emplace_back(Spawn(x, 1.5, 1, body.weight));
      sprite->set_height(Num(body.height));
      sprite->set_roof(Num(body.roof));
      sprite->set_group_tag(body.group);
    }
    Step();
    EXPECT_THAT(sprites[0]->position(), About(4 + a_moves, 1.5));
    EXPECT_THAT(sprites[1]->position(), About(4 + gap + b_moves, 1.5));
  }
}

}  // namespace
}  // namespace tz
