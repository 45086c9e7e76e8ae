/*
 * Builds small terrains from sketches or lists of cells and checks the grid, its column summaries,
 * its borders, its zones of sprites and its path search. The terrain is reached through static
 * calls, so building or loading one replaces the last, and a test depends on the order in which it
 * does so. Sprites hold the cell they stand on, and several tests replace the terrain under them
 * to prove that. Zones follow sprites as they move, join and leave, and the tests compare both
 * membership and order. Log and error lines gathered by the fixture serve as evidence where a call
 * has no other result.
 */
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "battle/world/terrain/a_star.h"
#include "battle/world/terrain/map_zone.h"
#include "fixed/fixed_random.h"
#include "support/world/world_test.h"

namespace tz {
namespace {

using test::Num;
using test::Vec;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

class Terrain : public test::WorldTest {
 protected:
  // The list keeps the order of the places, so a test can name a cell by its index and tell
  // duplicates at one place apart.
  static MapCellList Cells(std::initializer_list<TzVector3> places) {
    MapCellList cells;
    for (const auto [x, y, z] : places) cells.push_back(std::make_shared<MapCell>(x, y, z));
    return cells;
  }

  // Both places must have a column, since the top cells are dereferenced unchecked. A found path
  // leaves out the start and ends with the target.
  static std::optional<AStar::Path> Search(TzVector2 from, TzVector2 to, bool avoid = false) {
    return AStar::ConstructPath(*TzTerrain::GetTopCell(from.x, from.y),
                                *TzTerrain::GetTopCell(to.x, to.y), avoid);
  }
};

TEST(MapCell, MadeCellsEachStartALineAndLiveOnByThemselves) {
  // More cells than one block holds, let go of in an order unlike that of making.
  std::vector<std::shared_ptr<MapCell>> cells;
  for (int i = 0; i < 400; ++i) cells.push_back(MapCell::Make(i, 0, 0));
  // Frees indices 0 to 398 by twos, so that the cell made next may take up memory given back among
  // cells still in use.
  for (size_t i = 0; i < cells.size(); i += 2) cells[i].reset();
  cells.push_back(MapCell::Make(400, 0, 0));
  cells.back()->NewBuild().set_height(2);
  // The list now has 401 entries, so odd indices run to 399 and the cell at index 400, which has
  // the building, outlives the rest. Reading x before letting go shows that freeing the neighbours
  // left this cell intact.
  for (size_t i = 1; i < cells.size(); i += 2) {
    ASSERT_EQ(cells[i]->x(), static_cast<int32_t>(i));
    // The cell's own fields start in the line that it starts, past the shared count.
    EXPECT_LT(reinterpret_cast<uintptr_t>(cells[i].get()) % 64, 32u);
    cells[i].reset();
  }
  EXPECT_EQ(cells.back()->build()->x(), 400);
}

TEST_F(Terrain, StacksCellsIntoColumns) {
  // Three cells share the place (3,1), two of them on level 0. The later of those two, cells[3],
  // takes the level, and the column lists it below the one at INT32_MAX.
  const MapCellList cells = Cells({{3, 1, INT32_MAX}, {3, 1, 0}, {4, 2, 0}, {3, 1, 0}});
  TzTerrain::Initialize(cells, 6, 4, 2, {1, 2, 3});
  // The two columns have four neighbours each but share (4,1) and (3,2), so there are 4 + 4 - 2 =
  // 6 borders. The displaced duplicate still counts among the 4 cells.
  EXPECT_THAT(log_, ElementsAre("mapdata, size (6,4), offset (1, 2, 3), cellcount 4 border 6 "
                                "column 2 sx 3 sy 1 ex 4 ey 2)"));
  EXPECT_THAT(TzTerrain::GetCells(3, 1)->GetCells(), ElementsAre(cells[3], cells[0]));
  EXPECT_EQ(TzTerrain::GetCell(3, 1, 1), nullptr);
  // Fixed-point positions are in world units, and with cells of size 2 the place (7,3) falls in
  // column (3,1). The offset given to Initialize does not shift the lookup.
  EXPECT_EQ(TzTerrain::GetCell(FixedVec3(7, 3, 1)), cells[3].get());
  EXPECT_EQ(TzTerrain::GetTopCell(FixedVec2(6, 2)), cells[0].get());
  // 8 / 2 = 4 and 2 / 2 = 1, and no cell was placed at (4,1).
  EXPECT_EQ(TzTerrain::GetTopCell(FixedVec2(8, 2)), nullptr);
  // Rounding towards zero would put -0.001 in column 0 and wrongly accept it.
  EXPECT_FALSE(TzTerrain::IsValid(Vec(-0.001, 0)));

  // The lists pair up as (3,1), (3,1) again and (-1,99): a repeated column and a place outside the
  // grid are passed over.
  TzTerrain::RemoveColumnList({3, 3, -1}, {1, 1, 99});
  // Four were counted and the column held two. The duplicate that lost its level is still in the
  // count beside (4,2).
  EXPECT_EQ(TzTerrain::cell_count(), 2);
  EXPECT_EQ(TzTerrain::GetCells(3, 1), nullptr);
  EXPECT_EQ(TzTerrain::GetTopCell(3, 1), nullptr);
  EXPECT_EQ(TzTerrain::GetBorder(3, 1), nullptr);
  // Lists of unequal length are refused before anything is removed, which is why (4,2) must still
  // be there afterwards.
  EXPECT_THROW(TzTerrain::RemoveColumnList({4, 0}, {2}), base::Error);
  EXPECT_NE(TzTerrain::GetCells(4, 2), nullptr);
}

TEST_F(Terrain, FindsEveryTopCellOfAGridOfManyTiles) {
  // Edges that are no multiple of anything, and a column left out on each row.
  constexpr int32_t kWidth = 71;
  constexpr int32_t kLength = 37;
  MapCellList cells;
  for (int32_t y = 0; y < kLength; ++y) {
    for (int32_t x = 0; x < kWidth; ++x) {
      // The diagonal leaves one gap in each of the 37 rows, at a different x each time. Levels
      // vary from 0 to 4, so the top cell is not simply the one on level 0.
      if (x != y) cells.push_back(MapCell::Make(x, y, (x * 7 + y) % 5));
    }
  }
  TzTerrain::Initialize(cells, kWidth, kLength, 1, {});
  // The far corner is the last place of the grid, where a slip in the indexing of partly filled
  // tiles would show.
  TzTerrain::RemoveColumn(70, 36);
  for (int32_t y = 0; y < kLength; ++y) {
    for (int32_t x = 0; x < kWidth; ++x) {
      const MapCell* const top = TzTerrain::GetTopCell(x, y);
      if (x == y || (x == 70 && y == 36)) {
        ASSERT_EQ(top, nullptr) << x << "," << y;
      } else {
        ASSERT_NE(top, nullptr) << x << "," << y;
        // Comparing the coordinates catches a lookup that answers with some other column's cell.
        ASSERT_EQ((TzVector2{top->x(), top->y()}), (TzVector2{x, y}));
      }
    }
  }
  // Were x not checked by itself, a row-by-row index would take (71,0) for (0,1), which has a
  // column.
  EXPECT_EQ(TzTerrain::GetTopCell(kWidth, 0), nullptr);
  EXPECT_EQ(TzTerrain::GetTopCell(0, kLength), nullptr);
}

TEST_F(Terrain, SkipsCellsThatCannotBePlaced) {
  // On a 2 by 2 grid only (1,1,0) fits: the others have x past the edge, a negative y and a
  // negative level. Each of them is reported, and the rest of the list is still placed.
  TzTerrain::Initialize(Cells({{2, 0, 0}, {1, 1, 0}, {0, -1, 0}, {0, 0, -1}}), 2, 2, 1, {});
  EXPECT_THAT(Take(errors_),
              ElementsAre(HasSubstr("(2,0,0)"), HasSubstr("(0,-1,0)"), HasSubstr("(0,0,-1)")));
  EXPECT_EQ(TzTerrain::cell_count(), 4);  // placed or not
  // The bounds come from placed cells alone, so the single good cell is both start and end.
  EXPECT_EQ(TzTerrain::start_cell(), (TzVector2{1, 1}));
  EXPECT_EQ(TzTerrain::end_cell(), (TzVector2{1, 1}));
}

TEST_F(Terrain, AnImpossibleGridLeavesItEmpty) {
  // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits and would look like an empty grid. The last
  // case has a true product of 0 and is refused all the same.
  const TzVector3 cases[] = {
      {2, 2, 0}, {2, 2, -1}, {-1, 2, 1}, {65536, 65536, 1}, {0, INT32_MAX, 1}};
  for (const auto [width, length, cell_size] : cases) {
    // A working terrain is put in place first, so the checks below show that the failed call
    // cleared it instead of leaving it half replaced.
    test::BuildTerrain({"00"});
    EXPECT_THROW(TzTerrain::Initialize({}, width, length, cell_size, {}), base::Error);
    EXPECT_EQ(TzTerrain::size(), TzVector2());
    EXPECT_EQ(TzTerrain::GetTopCell(Vec(0.5, 0.5)), nullptr);
  }
}

TEST_F(Terrain, BordersRecordTheSidesWithColumns) {
  test::BuildTerrain({"...", "0.0", "..."});
  Lines borders;
  for (const auto& border : TzTerrain::border_list()) borders.push_back(border->ToString());
  // The number is a sum of side bits. The place (1,1) has columns on both x sides, giving 2 + 8 =
  // 10, while a column at the next y gives 1 and one at the previous y gives 4.
  EXPECT_THAT(borders, ElementsAre("(1,1) 10", "(0,0) 1", "(0,2) 4", "(2,0) 1", "(2,2) 4"));
  // In a grid 3 wide, (3,1) and (0,2) both come to index 6, and GetBorder answers by that index.
  EXPECT_EQ(TzTerrain::GetBorder(3, 1), TzTerrain::GetBorder(0, 2));
}

TEST_F(Terrain, SurfacesFollowSlopesAndBuildings) {
  test::BuildTerrain({"<>^vB3"}, 2);
  // A flat top lies at (level + 1) * 2, so level 3 gives 8. The point is 0.5 into the cell in x
  // and 0.25 in y: the slopes rise from 2, giving 2 + 0.5 and 2 + 1.5 along x, then 2 + 0.25 and 2
  // + 1.75 along y. The building adds 1 to its cell's 2.
  const double heights[] = {2.5, 3.5, 2.25, 3.75, 3, 8};
  for (int x = 0; x < 6; ++x) {
    const FixedVec2 point = Vec(2 * x + 0.5, 0.25);
    EXPECT_EQ(TzTerrain::GetCellHeight(*TzTerrain::GetTopCell(point), point), Num(heights[x])) << x;
  }
  const MapCell* const built_on = TzTerrain::GetTopCell(4, 0);
  EXPECT_EQ(TzTerrain::GetRawCellHeight(*built_on, {}), 2);
  EXPECT_TRUE(TzTerrain::IsObstacle(built_on));
  // A building of negative height stops being an obstacle, yet its cell stays closed to the path
  // search.
  built_on->build()->set_height(-1);
  EXPECT_FALSE(TzTerrain::IsObstacle(built_on));
  EXPECT_FALSE(TzTerrain::IsAstarCell(built_on, false));
}

// Every write that a move would read goes through a setter, which keeps the summary of the
// column true; what the summary cannot hold is read from the cell.
TEST_F(Terrain, TheSummaryOfEachColumnFollowsWritesToItsTopCell) {
  test::Sketch sketch = test::FlatSketch(130, 70);  // tiled
  // Puts a plain cell, a building, a slope and an inactive cell at x = 0 to 3 of row 0, one for
  // each kind of write below.
  sketch[0].replace(0, 4, "0B<x");
  test::BuildTerrain(sketch);
  const auto cell = [](int32_t x, int32_t y) { return TzTerrain::GetTopCell(x, y); };
  // Gives the first place whose summary differs from its top cell, or an empty text. The loops go
  // one place past every edge, where there must be neither cell nor summary.
  const auto mismatch = [] {
    for (int32_t y = -1; y <= TzTerrain::size().y; ++y) {
      for (int32_t x = -1; x <= TzTerrain::size().x; ++x) {
        const MapCell* const top = TzTerrain::GetTopCell(x, y);
        const bool same = top ? TzTerrain::GetTopShape(x, y) == CellShape::Of(*top) &&
                                    TzTerrain::ShapeOf(*top, {x, y}) == CellShape::Of(*top)
                              : !TzTerrain::GetTopShape(x, y);
        if (!same) return TzVector2{x, y}.ToString();
      }
    }
    return std::string();
  };
  // The writes run in this order and build on one another. A building is shared by (6,6) and (7,7)
  // before its height changes, and the cell of column (9,9) claims x = 20 while it is raised, so
  // its summary must follow the column it is kept in and not its coordinates.
  const std::pair<const char*, std::function<void()>> writes[] = {
      {"active", [&] { cell(3, 0)->set_active(true); }},
      {"z", [&] { cell(0, 0)->set_z(3); }},
      {"z beyond the summary", [&] { cell(0, 0)->set_z(40000); }},
      {"z back", [&] { cell(0, 0)->set_z(-2); }},
      {"slope side", [&] { cell(2, 0)->set_header(MapCellSide::Front); }},
      {"types", [&] { cell(2, 0)->set_types({MapCellType::Normal}); }},
      {"types to a slope", [&] { cell(5, 5)->set_types({MapCellType::Slop}); }},
      {"height", [&] { cell(1, 0)->build()->set_height(-3); }},
      {"height beyond the summary", [&] { cell(1, 0)->build()->set_height(300); }},
      {"new building", [&] { cell(6, 6)->NewBuild().set_height(2); }},
      {"building shared", [&] { cell(7, 7)->set_build(cell(6, 6)->build()); }},
      {"shared height", [&] { cell(6, 6)->build()->set_height(1); }},
      {"building moved", [&] { cell(6, 6)->build()->set_parent(cell(7, 7)->shared_from_this()); }},
      {"moved height", [&] { cell(7, 7)->build()->set_height(4); }},
      {"building taken", [&] { cell(1, 0)->set_build(nullptr); }},
      {"cell moved", [&] { cell(9, 9)->set_x(20); }},
      {"moved cell raised", [&] { cell(9, 9)->set_z(2); }},
      {"moved cell stood on", [&] { cell(20, 9)->set_active(false); }},
      {"cell back", [&] { cell(9, 9)->set_x(9); }},
      {"cell moved off the grid", [&] { cell(129, 69)->set_y(-5); }},
      {"column removed", [&] { TzTerrain::RemoveColumn(129, 69); }},
  };
  ASSERT_EQ(mismatch(), "");
  for (const auto& [what, write] : writes) {
    write();
    EXPECT_EQ(mismatch(), "") << what;
  }
  // The cell was moved to x = 20, raised to 2 there and moved back, so its summary must hold the
  // final x and the level set in between.
  EXPECT_EQ(*TzTerrain::GetTopShape(9, 9),
            (CellShape{.x = 9, .y = 9, .z = 2, .bits = CellShape::kActive}));
  EXPECT_EQ(TzTerrain::GetTopShape(129, 69), std::nullopt);
}

TEST_F(Terrain, ACellLastsWhileASpriteStandsOnIt) {
  LoadMap({"00", "00"});
  const auto sprite = Spawn(0.5, 0.5);
  // A weak pointer watches the cell without adding to what keeps it alive.
  const std::weak_ptr<MapCell> under = sprite->cell()->weak_from_this();
  sprite->cell()->set_z(3);  // it stays at the level it was placed at
  TzTerrain::RemoveColumn(0, 0);
  // The cell has left the grid by now, so this write has no column to update and must still work.
  sprite->cell()->set_z(0);
  test::BuildTerrain({"0"});
  ASSERT_FALSE(under.expired());
  EXPECT_EQ(sprite->cell()->ToString(), "(0,0,0)");
  EXPECT_EQ(TzTerrain::GetTopCell(0, 0)->ToString(), "(0,0,0)");
  // The two cells print alike, so only their addresses tell the kept one from the new terrain's.
  EXPECT_NE(TzTerrain::GetTopCell(0, 0), sprite->cell());

  // It moves onto the new terrain's cell, and the old ones go.
  sprite->MoveToPosition(Vec(0.75, 0.5));
  EXPECT_EQ(sprite->cell(), TzTerrain::GetTopCell(0, 0));
  EXPECT_TRUE(under.expired());
}

// Those who hear of a change of cell read both cells, whatever they do to the terrain.
TEST_F(Terrain, HandlersOfAChangeOfCellMayReplaceTheTerrain) {
  LoadMap({"00"});
  const auto sprite = Spawn(0.5, 0.5);
  std::vector<std::string> told;
  const auto tell = [&](MapCell* entered, MapCell* left, TzSpriteObj&) {
    told.push_back(entered->ToString() + " from " + left->ToString());
  };
  sprite->on_cell_changed().Add(tell);
  sprite->on_cell_changed().Add([&](MapCell*, MapCell*, TzSpriteObj&) {
    // The count is 1 just after the first handler has run, so the terrain is replaced between the
    // two that tell. The new one has no (1,0), and the last handler must still read that cell.
    if (told.size() == 1) test::BuildTerrain({"0"});
  });
  sprite->on_cell_changed().Add(tell);
  sprite->MoveToPosition(Vec(1.5, 0.5));
  EXPECT_THAT(told, ElementsAre("(1,0,0) from (0,0,0)", "(1,0,0) from (0,0,0)"));
  EXPECT_EQ(sprite->cell()->ToString(), "(1,0,0)");
}

TEST_F(Terrain, ADestroyedSpriteLetsGoOfItsCellOnceItsLeavingIsTold) {
  LoadMap({"00"});
  const auto sprite = Spawn(0.5, 0.5);
  const std::weak_ptr<MapCell> under = sprite->cell()->weak_from_this();
  // With the old terrain gone, a handler that reads the cell during removal depends on the sprite
  // still holding it.
  test::BuildTerrain({"0"});  // the sprite alone keeps its cell
  std::string seen;
  map_->on_remove_sprite().Add([&](TzSpriteObj& gone) { seen = gone.cell()->ToString(); });
  registry().RemoveTzObject(*sprite);
  Step();
  EXPECT_EQ(seen, "(0,0,0)");
  EXPECT_EQ(sprite->cell(), nullptr);
  EXPECT_TRUE(under.expired());
}

// Scripts may keep a sprite to the end of the process, after the terrain has gone.
TEST(TerrainTeardown, ASpriteThatOutlivesTheTerrainKeepsItsCell) {
  std::shared_ptr<TzSpriteObj> sprite;
  std::weak_ptr<MapCell> under;
  {
    // The map is declared after the scope and goes first. The sprite and the weak pointer are
    // declared outside the block and outlive both.
    const base::ProcessScope scope;
    const auto map = CreateMap();
    test::BuildTerrain({"00"});
    InstallTerrain(*map, 0);
    sprite = SpawnSprite(*map, {.position = Vec(1.5, 0.5), .radius = Num(0.25)});
    under = sprite->cell()->weak_from_this();
  }
  ASSERT_FALSE(under.expired());
  EXPECT_EQ(sprite->cell(), under.lock().get());
  EXPECT_EQ(sprite->cell()->ToString(), "(1,0,0)");
  sprite.reset();
  EXPECT_TRUE(under.expired());
}

TEST_F(Terrain, ZonesHoldTheSpritesWithinReachOfTheirCentres) {
  test::Sketch sketch = test::FlatSketch(33, 21);
  for (std::string& row : sketch) row[0] = row[1] = '.';
  LoadMap(sketch, 2);
  std::vector<std::shared_ptr<TzSpriteObj>> sprites;
  for (int i = 0; i < 4; ++i) sprites.push_back(Spawn(2.5, 0.5));

  // Zones of 4 cells reach 3 + 2 cells from their centres, and count from x = 2.
  std::map<std::pair<int, int>, std::vector<int32_t>> expected;
  // Works out membership afresh, without the zones' own code. A sprite on x = 8 is 6 from the
  // first column, within 5 of the centres 2, 6 and 10 but not 14, so it belongs to zones 0, 1 and
  // 2 along x.
  const auto recompute = [&](const TzSpriteObj& sprite) {
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 6; ++y) {
        std::vector<int32_t>& ids = expected[{x, y}];
        const bool in_reach = std::abs(sprite.cell()->x() - 2 - (4 * x + 2)) <= 5 &&
                              std::abs(sprite.cell()->y() - (4 * y + 2)) <= 5;
        if (!in_reach) std::erase(ids, sprite.uid());
        // An id already present keeps its place, while one that left and came back goes to the
        // end. The comparison below checks this order too.
        if (in_reach && std::ranges::count(ids, sprite.uid()) == 0) ids.push_back(sprite.uid());
      }
    }
  };
  for (const auto& sprite : sprites) recompute(*sprite);
  // The fixed seed repeats the same 300 moves on each run.
  FixedRandom random(5);
  for (int move = 0; move < 300; ++move) {
    TzSpriteObj& sprite = *sprites[move % 4];
    sprite.MoveToPosition({random.RangeFixed(2, 33), random.RangeFixed(0, 21)});
    recompute(sprite);
    for (const auto& [zone, ids] : expected) {
      ASSERT_THAT(MapZone::GetZone(zone.first, zone.second)->sprite_ids(), ElementsAreArray(ids));
    }
  }
  EXPECT_EQ(MapZone::GetZone(9, 0), nullptr);
  // Counted from x = 2, cell (5,4) is at (3,4), and in steps of 4 that is zone (0,1).
  EXPECT_EQ(MapZone::GetZone(TzTerrain::GetTopCell(5, 4)), MapZone::GetZone(0, 1));
}

// What the zone answers stays true however the zone changes.
TEST_F(Terrain, ASpriteLeavesTheZonesWithTheMap) {
  LoadMap({"00."});
  const auto sprite = Spawn(0.5, 0.5);
  const auto other = Spawn(0.5, 0.5);
  // This is a view of the zone and not a snapshot: the same object shows the later changes below.
  const MapZone::SpriteIds ids = MapZone::GetZone(0, 0)->sprite_ids();
  // No column stands at x = 2, so the sprite has no new cell to enter and keeps its zone.
  sprite->MoveToPosition(Vec(2.5, 0.5));
  EXPECT_THAT(ids, ElementsAre(1, 2));
  map_->RemoveSpiritObj(*sprite);
  // A sprite taken off the map may still move, and that must not bring it back into a zone.
  sprite->MoveToPosition(Vec(1.5, 0.5));
  EXPECT_THAT(ids, ElementsAre(2)) << "the first to leave leaves from the front";
  map_->AddSpiritObj(sprite, sprite->position(), {}, 0);
  EXPECT_THAT(ids, ElementsAre(2, 1));
  map_->RemoveSpiritObj(*other);
  EXPECT_THAT(ids, ElementsAre(1));
}

TEST_F(Terrain, LeaversFromEitherEndKeepTheOthersInJoiningOrder) {
  LoadMap({"00"});
  for (int i = 0; i < 6; ++i) Spawn(0.5, 0.5);
  // Takes two from the front, one from the back and one from the middle, leaving 3 and 5. The
  // newcomer, 7, joins behind them, and removing 3 then leaves 5 and 7.
  for (const int32_t uid : {1, 2, 6, 4}) MapZone::Remove(uid);
  Spawn(1.5, 0.5);
  MapZone::Remove(3);
  EXPECT_THAT(MapZone::GetZone(0, 0)->sprite_ids(), ElementsAre(5, 7));
}

TEST_F(Terrain, ZonesEditedByHandAreRecomputedAtTheNextCellChange) {
  LoadMap(test::FlatSketch(20, 1), 2);
  const auto sprite = Spawn(0.5, 0.5);
  MapZone& near = *MapZone::GetZone(0, 0);
  MapZone& far = *MapZone::GetZone(4, 0);
  near.RemoveSpriteId(1);
  // The second 1 is ignored. Zone 4 has its centre at 18 and reaches down to 13, so sprite 1 on
  // cell 0 does not belong there.
  for (const int32_t uid : {1, 7, 1}) far.AddSpriteId(uid);
  EXPECT_THAT(near.sprite_ids(), IsEmpty());
  EXPECT_THAT(far.sprite_ids(), ElementsAre(1, 7));

  // A move within the zone is enough, as it changes the cell: id 1 returns to the near zone and
  // leaves the far one. Id 7 has no sprite to move, so it must be removed by hand.
  sprite->MoveToPosition(Vec(1.5, 0.5));
  MapZone::Remove(7);
  EXPECT_THAT(near.sprite_ids(), ElementsAre(1));
  EXPECT_THAT(far.sprite_ids(), IsEmpty());
}

TEST_F(Terrain, AnyZoneRadiusIsSafe) {
  // Radius 2 makes zones 4 cells wide, so doubling the largest radius would overflow 32 bits. Zero
  // and negative radii give no zone that holds the sprite.
  for (const int radius : {0, -3, INT32_MIN, INT32_MAX}) {
    LoadMap({"00"}, radius);
    const MapZone* const zone = MapZone::GetZone(Spawn(1.5, 0.5)->cell());
    EXPECT_EQ(zone && zone->sprite_ids().size() == 1, radius > 0) << radius;
  }
}

TEST_F(Terrain, PathsCutCornersAndIgnoreLevels) {
  LoadMap({"0x0.0",  //
           "B90.0"});
  // Going nowhere is a found path with no steps, distinct from the nullopt of an unreachable
  // target.
  EXPECT_THAT(Search({0, 0}, {0, 0}), Optional(IsEmpty()));
  // Both steps are diagonal and pass between the inactive (1,0) and the building on (0,1), by way
  // of a cell nine levels up.
  EXPECT_EQ(Search({0, 0}, {2, 0}), (AStar::Path{{1, 1}, {2, 0}}));
  EXPECT_EQ(Search({0, 0}, {4, 0}), std::nullopt);
  EXPECT_EQ(Search({0, 0}, {1, 0}), std::nullopt);
  // The flag on the cell counts when the search is asked to avoid, and is ignored otherwise.
  TzTerrain::GetTopCell(1, 1)->suggest_astar = false;
  EXPECT_EQ(Search({0, 0}, {2, 0}, true), std::nullopt);
  EXPECT_NE(Search({0, 0}, {2, 0}, false), std::nullopt);
  EXPECT_THAT(log_, IsEmpty());
}

TEST_F(Terrain, TiesGoToTheNodeInTheVacatedPosition) {
  LoadMap({"x00000",  //
           "x000x0",  //
           "000000",  //
           "0x0000"});
  // Taking positions in order of arrival, or the one vacated first, would go through (4,2).
  EXPECT_EQ(Search({0, 2}, {5, 3}), (AStar::Path{{1, 2}, {2, 2}, {3, 2}, {4, 3}, {5, 3}}));
}

TEST_F(Terrain, ASearchStopsAtItsBudget) {
  // Start and end cost 2, the first cell 1 and each further one 2: 999 at x = 499.
  LoadMap(test::FlatSketch(501, 1));
  EXPECT_THAT(Search({0, 0}, {499, 0}), Optional(testing::SizeIs(499)));
  // One more cell adds 2 to the 999 and brings the cost to 1001. The single log line shows that
  // just this search ran out.
  EXPECT_EQ(Search({0, 0}, {500, 0}), std::nullopt);
  EXPECT_THAT(log_, ElementsAre("build astar path stop"));
}

}  // namespace
}  // namespace tz
