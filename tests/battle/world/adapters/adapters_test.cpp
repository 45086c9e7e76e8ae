/*
 * Drives the battle adapters as a game script would: Lua chunks call the Battle, Sprites and
 * Terrain tables, and C++ then checks logs, errors, memory and engine objects. The fixture wires
 * the world to the engine, registers map 7 and defines Lua helpers; a test starts the loader,
 * directly or through Start(), before it asks for a map. Positions, speeds and altitudes cross
 * into Lua as integers in thousandths, so cell (4,1) begins at x 4000, y 1000. Terrain, sprites
 * and Lua globals carry over from one RunLua call to the next within a test.
 */
#include <fmt/core.h>

#include "battle/world/adapters/battle_scene_adapt.h"
#include "battle/world/adapters/map_data.h"
#include "battle/world/objects/tz_object_manager.h"
#include "battle/world/terrain/map_cell.h"
#include "battle/world/terrain/tz_terrain.h"
#include "support/assets/assets_test.h"
#include "support/battle/map_template.h"
#include "support/fixed/printers.h"
#include "support/world/terrain_sketch.h"

namespace tz {
namespace {

class Adapters : public test::AssetsTest {
 protected:
  Adapters() {
    ConnectWorldToEngine();                                       // as the host does
    // Rows are y and columns are x: '3' is a tower of level 3 at (0,1), 'B' a building at (4,1),
    // 'x' an unwalkable cell at (2,2), and '.' a hole at (4,3), which leaves 23 cells of 24. Up to
    // the hole, cell (x,y) has index 6 * y + x in the cell list, so the building is cellList[10].
    // Changing a row shifts indices and coordinates used by many tests.
    content.Asset(test::MapFile(7), test::MapTemplate({"000000",  //
                                                       "3000B0",  //
                                                       "00x0<0",  //
                                                       "0000.0"},
                                                      1, {10, 20, 30}));
    // The helpers have to be globals, because a Lua local ends with its chunk and later RunLua
    // calls could not see it. expect joins its values with table.concat, which rejects booleans,
    // so those are checked with assert. Error level 2 reports the line that called expect. step
    // counts from 1 at each call, so UpdateAll gets the same frame numbers again.
    RunLua(R"lua(
      Battle, Sprites = Vek.TZ.BattleSceneAdapt, Vek.TZ.SpriteControlAdapt
      Terrain = Vek.TZ.TerrianControlAdapt
      function spawn(x, y) return Sprites.CreateSprite(0, x, y, 1000, 0, 0, 250, 1000, -1, -1, -1) end
      function move(id, x, y) return Sprites.MoveSprite(id, x, y, 0, 0, false, -1, -1, -1) end
      function step(count) for frame = 1, count do Battle.UpdateAll(frame) end end
      function text(list)
        local parts = {}
        for i = 0, list.Count - 1 do parts[i + 1] = tostring(list[i]) end
        return table.concat(parts, " ")
      end
      function expect(expected, ...)
        local actual = table.concat({...}, " ")
        if actual ~= expected then error("is " .. actual .. ", not " .. expected, 2) end
      end
    )lua");
  }

  // A logic step of 125 ms is exactly an eighth of a second, so a speed of 6000 carries a sprite
  // 6000 / 8 = 750 per move. The positions expected by the tests rest on this interval.
  void Start() {
    StartLoader();
    RunLua("Battle.StartGame(125, true); map = Battle.InitMapData(7, 5)");
  }
};

// spawn answers an id and the cell's x, y and level; move answers a status and the position. Here
// status 0 comes with a changed or current position, and 2 with a move that was refused outright.
// A spawn over the hole still takes id 2, with -1 for the cell, which is why the rival is sprite
// 3.
TEST_F(Adapters, AScriptPlaysAShortBattle) {
  Start();
  // The hero leaves the tower at 500 + 750 = 1250. The rival would reach 3875 + 750 = 4625 inside
  // the building, so the whole 750 turns sideways: y goes from 1500 to 750. A removed sprite stops
  // answering at once, but its zone lists it until the next step, hence the check on both sides of
  // step(1). The last lines show the rounding of thousandths, which goes down: 1 reads back as 0
  // and -3 as -4.
  RunLua(R"lua(
    local hero, x, y, z = spawn(500, 1500)
    expect("1 0 1 3", hero, x, y, z)
    -- Nothing to report is the one empty list; a zone's sprites are a copy at each read.
    local none = Sprites.emptyList
    assert(none == Sprites.emptyList and none.Count == 0)
    assert(Sprites.GetZoneSprites(99) == none and Sprites.GetZoneSpritesByCell(0, 0, 9) == none)
    assert(Sprites.GetZoneSprites(hero) ~= Sprites.GetZoneSprites(hero))
    expect("2 -1 -1 -1", spawn(4500, 3500))
    local rival = spawn(3875, 1500)
    expect("1 3", text(Sprites.GetZoneSprites(hero)))

    -- Off the tower: the fall starts at the old altitude.
    expect("0 1250 1500 3000", move(hero, 6000, 0))
    step(3)
    expect("0 1250 1500 0", move(hero, 0, 0))

    -- The building is a wall until it is lowered; the rival slides along it.
    expect("0 3875 750 0", move(rival, 6000, 0))
    Sprites.MoveSpriteToCell(rival, 3, 1, 0)
    Sprites.SetBuildHeight(4, 1, 0, 0)
    expect("0 4250 1500 0", move(rival, 6000, 0))
    expect("4 1 0", Sprites.GetSpriteCell(rival, -1, -1, -1))

    -- Nobody walks off the map.
    Sprites.MoveSpriteToPos(rival, 125, 125)
    expect("2 125 125 0", move(rival, 0, -4000))

    Sprites.LiftSprite(hero, 500, -10)
    step(4)
    expect("0 1250 1500 1250", move(hero, 0, 0))
    Sprites.AdjustSpriteHeight(hero, -5000)
    expect("0 1250 1500 0", move(hero, 0, 0))

    Sprites.RemoveSprite(rival)
    expect("0 -1 -1 -1", move(rival, 1000, 0))
    expect("1 3", text(Sprites.GetZoneSpritesByCell(0, 0, 0)))
    step(1)
    expect("1", text(Sprites.GetZoneSprites(hero)))

    Sprites.SetTarget(hero, 3500, 1500)
    Sprites.MoveSpriteToPos(hero, 1, -3)
    expect("0 -4", Sprites.GetSpritePosition(hero, 0, 0))
  )lua");
  // The hero stood at (1250,1500) when the target was set, so the path starts after its own cell
  // (1,1) and ends with the target's cell.
  ExpectLogged("path of sprite 1: (2,1) (3,1)");
  ExpectLuaError("Sprites.IdleSprite(0)", "type mismatch");
}

TEST_F(Adapters, TheRecordHoldsTheTerrainsOwnCells) {
  Start();
  ExpectLogged("mapdata, size (6,4), offset (10, 20, 30), cellcount 23 border 1 column 23");
  // The record is not a snapshot. Setting bActive on cellList[14] is enough for GetPath to find a
  // way to (2,2), which was nil just before. An id from cellxyz2id is not a list index either: the
  // slope is entry 16 but has id 40.
  RunLua(R"lua(
    expect("6 4 23 0 0 5 3", map.xSize, map.ySize, map.cellCount,
           map.startCellx, map.startCelly, map.endCellx, map.endCelly)
    expect("(4,3) 14", text(map.borderList))
    local built, unwalkable, slope = map.cellList[10], map.cellList[14], map.cellList[16]
    assert(built.build.parent == built and built.bActive and not unwalkable.bActive)
    expect("4 1 1 3 2", built.build.x, built.build.y, built.build.z, built.build.model,
           built.build.types[0])
    assert(slope.header == Vek.TZ.MapCellSide.Left and slope.types[0] == 100)
    assert(slope.position == FixedVec2.FromLua(4000, 2000))
    expect("40", Battle.cellxyz2id(slope.x, slope.y, slope.z))

    assert(Terrain.GetPath(500, 500, 2500, 2500, false) == nil)
    unwalkable.bActive = true
    expect("(1,1) (2,2)", text(Terrain.GetPath(500, 500, 2500, 2500, false)))
  )lua");
}

// What scripts write to cells and buildings is what the next move meets.
TEST_F(Adapters, SpritesMeetTheCellsAsScriptsLeaveThem) {
  Start();
  // Each change is followed by the same move from the same spot, so the sprite is put back first
  // whenever the previous move succeeded or might have. The building blocks through its height: 0
  // opens the cell, 1 closes it, and no building at all opens it again. With the tower cut to
  // level 1, the sprite steps off at altitude 1000 instead of 3000; select(2, ...) drops the
  // status.
  RunLua(R"lua(
    local cells = map.cellList
    local tower, built, wall = cells[6], cells[10], cells[14]

    local walker = spawn(1500, 2500)
    expect("2 1500 2500 0", move(walker, 6000, 0))
    wall.bActive = true
    expect("0 2250 2500 0", move(walker, 6000, 0))
    wall.bActive = false
    Sprites.MoveSpriteToPos(walker, 1500, 2500)
    expect("2 1500 2500 0", move(walker, 6000, 0))

    tower.z = 1
    expect("1250 1500 1000", select(2, move(spawn(500, 1500), 6000, 0)))

    local builder = spawn(3500, 1500)
    expect("2 3500 1500 0", move(builder, 6000, 0))
    built.build.height = 0
    Sprites.MoveSpriteToPos(builder, 3500, 1500)
    expect("0 4250 1500 0", move(builder, 6000, 0))
    built.build.height = 1
    Sprites.MoveSpriteToPos(builder, 3500, 1500)
    expect("2 3500 1500 0", move(builder, 6000, 0))
    built.build = nil
    Sprites.MoveSpriteToPos(builder, 3500, 1500)
    expect("0 4250 1500 0", move(builder, 6000, 0))
  )lua");
}

TEST_F(Adapters, AScriptReshapesTheTerrain) {
  Start();
  // With avoid set, the path goes round cells not suggested, at the price of a longer way; without
  // it, it takes them. GetMapBuild gets the largest 32-bit integer, where plain int bounds would
  // overflow, and must still find both buildings. RemoveColumn answers the cells left: 23 - 1 =
  // 22, then 20, because of the four listed columns (0,1) is already gone and (99,99) never
  // existed. A malformed entry in RemoveColumnArray fails the call before the valid (5,1) is
  // touched.
  RunLua(R"lua(
    local function path(avoid) return Terrain.GetPath(500, 500, 2500, 500, avoid) end
    expect("(1,0) (2,0)", text(path(true)))
    Terrain.SetCellbSuggestAstar(1, 0, false)
    expect("(1,1) (2,0)", text(path(true)))
    Terrain.SetCellbActive(1, 1, false)
    assert(path(false).Count == 2 and path(true).Count > 2)

    local build = Terrain.AddBuild(2, 0, 2)
    assert(path(false) == nil and Terrain.AddBuild(4, 3, 1) == nil)
    Terrain.SetBuildHeight(2, 0, 5)
    local builds = Terrain.GetMapBuild(2147483647, 0, 2147483647)
    assert(builds.Count == 2 and builds[0] == build and build.height == 5)
    assert(Terrain.GetMapBuild(2, 0, 1).Count == 1 and Terrain.GetMapBuild(2, 0, -1).Count == 0)

    expect("3 0 1 3", Sprites.GetTopCell(0, 1), Sprites.GetCell(500, 1500, -1, -1, -1))
    expect("22", Terrain.RemoveColumn(0, 1))
    expect("20", Terrain.RemoveColumnList({0, 0, 1, 99}, {1, 0, 0, 99}))
    Terrain.RemoveColumnArray({{5, 0}})
    assert(not Sprites.HasCell(5500, 500))
    assert(not pcall(Terrain.RemoveColumnArray, {{5, 1}, {5}}) and Sprites.HasCell(5500, 1500))
  )lua");
}

TEST_F(Adapters, TheIntervalGoesThroughSinglePrecision) {
  // The raw values have 32 fraction bits. An exact 0.1 would be 429496729.6, but the nearest float
  // is 429496736 / 2^32, and the interval has to keep that error. Converting straight from
  // milliseconds to fixed point would give a different number.
  for (const auto& [milliseconds, raw] : {std::pair(100, 429496736), {66, 283467840}}) {
    BattleSceneAdapt::StartGame(milliseconds, false);
    EXPECT_EQ(BattleSceneAdapt::logic_interval().raw(), raw);
  }
}

TEST_F(Adapters, ASpriteWithoutAMapUsesUpNothing) {
  // The refused spawn must neither register an object nor consume an id, so the first one after
  // Start() is still 1.
  ExpectLuaError("spawn(500, 500)", "InitMapData");
  EXPECT_EQ(TzObjectManager::Instance().GetTzObj(0), nullptr);
  Start();
  EXPECT_EQ(Eval("spawn(500, 500)"), 1);
}

TEST_F(Adapters, TeardownRestartsTheUidsAndLeavesTheTerrain) {
  Start();
  // The two teardown calls differ: Destroy ends the game and drops the sprites but keeps the cells
  // and the standalone flag, and DestroyGame then removes the terrain. The extra parentheses
  // around spawn cut its four results down to the id, which GetZoneSprites takes.
  RunLua(R"lua(
    spawn(500, 500)
    Battle.Destroy()
    assert(not Battle.IsStartGame and Battle.IsStandalone and Sprites.HasCell(500, 500))
    expect("0 -1 -1 -1", move(1, 0, 0))
    Battle.DestroyGame()
    assert(not Sprites.HasCell(500, 500))
    assert(Battle.InitMapData(7, 5).cellCount == 23)
    expect("1", text(Sprites.GetZoneSprites((spawn(500, 500)))))
  )lua");
}

// A script that loads another map without tearing the battle down keeps its sprites, and with them
// the cells they stand on, and no other cell of the old map.
TEST_F(Adapters, AReplacedMapLeavesOnlyTheCellsItsSpritesStandOn) {
  constexpr size_t kBlock = 16 * 1024;  // the cells' unit of memory
  content.Asset(test::MapFile(8), test::MapTemplate(test::FlatSketch(120, 120)));
  StartLoader();
  // Destroyed objects last until the end of the frame.
  const auto cells_take = [&] {
    RunLua("collectgarbage()");
    RunFrames();
    return MapCell::bytes_in_blocks();
  };
  // The hero stands on (60,60), which map 7 with its 6 by 4 cells does not have. hero is a global
  // because the following chunks use it.
  RunLua(R"lua(
    Battle.StartGame(125, true)
    Battle.InitMapData(8, 5)
    hero = spawn(60500, 60500)
    step(1)
  )lua");
  const size_t large = cells_take();
  RunLua(
      "Battle.InitMapData(7, 5); step(1); expect('60 60 0', Sprites.GetSpriteCell(hero, -1, -1, "
      "-1))");
  const size_t replaced = cells_take();
  RunLua("Sprites.RemoveSprite(hero); step(1)");
  const size_t small = cells_take();

  EXPECT_GT(large, 100 * kBlock);
  // One living cell keeps its whole block, so a single block is the most that may remain beyond
  // the state without the hero.
  EXPECT_LE(replaced, small + kBlock) << "the block of the hero's cell, and no other";
  RunLua("Battle.Destroy(); Battle.DestroyGame()");
  EXPECT_EQ(cells_take(), 0u);
}

TEST_F(Adapters, AMapThatFailsToLoadLeavesNoTerrain) {
  // Map 1 is deliberately not registered, so it alone fails at the bundle. Map 4 asks for 99999 *
  // 99999 cells, about 10^10, which does not fit in 32 bits.
  content.Asset(test::MapFile(2), R"({"components": []})")
      .Asset(test::MapFile(3), test::MapTemplate({"00"}, 0))
      .Asset(test::MapFile(4), R"({"components": [
          {"type": "MapData", "cellWidthNum": 99999, "cellLengthNum": 99999, "cellSize": 1}]})");
  StartLoader();
  // Map 7 is loaded first each time, since Destroy leaves its terrain in place and the failed load
  // has to clear it. The chunk goes through fmt, so any Lua table braces added here must be
  // doubled.
  for (const int id : {1, 2, 3, 4}) {
    RunLua(fmt::format(R"(
      Battle.InitMapData(7, 5)
      Battle.Destroy()
      local map = Battle.InitMapData({}, 5)
      expect("0 0 0 0", map.xSize, map.cellCount, map.cellList.Count, map.borderList.Count)
      expect("1 -1 -1 -1", spawn(500, 500))
    )",
                       id));
    ExpectLogged(fmt::format("map {} failed to load", id));
    EXPECT_TRUE(engine::FindObjectsOfType<MapData>().empty());
    ExpectLogged("cannot load the bundle", id == 1);
  }
}

// Queued behind another map load, the terrain arrives after InitMapData has answered.
TEST_F(Adapters, AMapThatArrivesLateGetsItsZones) {
  content.Asset(test::MapFile(3), test::MapTemplate({"00"}, 1));
  StartLoader();
  // The load of map 3 occupies the queue, so InitMapData answers an empty record. The same record,
  // still held in map, is filled in later.
  RunLua(R"lua(
    Battle.StartGame(125, true)
    AssetLoader.LoadMapData("3", function() end, 100, false)
    map = Battle.InitMapData(7, 5)
    expect("0 0", map.xSize, map.cellCount)
  )lua");
  ASSERT_TRUE(RunUntil([] { return TzTerrain::size().x == 6; }));
  RunLua(R"lua(
    expect("6 4 23 23", map.xSize, map.ySize, map.cellCount, map.cellList.Count)
    local hero = spawn(500, 1500)
    expect("1", text(Sprites.GetZoneSprites(hero)))
  )lua");
}

TEST_F(Adapters, StrayCellsAndTypelessBuildingsAreDropped) {
  // Missing coordinates count as 0. The first cell therefore lies at (1,0), outside the 1 by 1
  // map: it stays in the record's list but never enters the terrain. The second lies at (0,0) and
  // loses its building, which has no types.
  content.Asset(test::MapFile(2), R"({"components": [
      {"type": "MapData", "cellWidthNum": 1, "cellLengthNum": 1, "cellSize": 1,
       "mapCellList": [{"x": 1}, {"build": {"height": 4}}]}]})");
  StartLoader();
  RunLua(R"lua(
    local map = Battle.InitMapData(2, 0)
    expect("2 2 0 0 0 0", map.cellCount, map.cellList.Count, map.startCellx, map.startCelly,
           map.endCellx, map.endCelly)
    assert(map.cellList[0].x == 1 and map.cellList[1].build == nil)
    assert(not Sprites.HasCell(1500, 500) and Sprites.HasCell(500, 500))
  )lua");
  ExpectLogged("map cell (1,0,0)");
}

TEST_F(Adapters, ASecondSceneReplacesTheFirst) {
  content.Asset("Scenes/Source/1.scene.json", R"({"children": [{"name": "Forest"}]})")
      .Asset("Scenes/Source/2.scene.json", R"({"children": [{"name": "Desert"}]})");
  StartLoader();
  for (const int id : {1, 2}) {
    // The callback sets the global loaded, and waiting for this id rather than for any value keeps
    // the second pass from stopping at the first scene's result.
    RunLua(fmt::format("Battle.LoadScene({0}, function() loaded = {0} end)", id));
    ASSERT_TRUE(RunUntil([&] { return Eval("loaded") == id; }));
  }
  EXPECT_FALSE(engine::GameObject::Find("Forest"));
  EXPECT_TRUE(engine::GameObject::Find("Desert"));
  RunLua("Battle.Destroy()");
  RunFrames(2);
  EXPECT_FALSE(engine::GameObject::Find("Desert"));
  EXPECT_FALSE(engine::GameObject::Find("SceneLoader"));
}

}  // namespace
}  // namespace tz
