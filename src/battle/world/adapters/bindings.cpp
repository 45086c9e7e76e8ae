/*
 * Gives scripts their names for the battle adapters and for the terrain objects those adapters
 * hand out. The first group binds static entry points that control the battle, its sprites and its
 * terrain; the second binds the cells, buildings, borders and map summary that scripts then hold.
 * A script typically calls StartGame and InitMapData, creates sprites, calls UpdateAll for each
 * logic frame, and ends with Destroy and DestroyGame. In the Doc texts, names after `->` are what
 * comes back to the script.
 */
#include "battle/world/adapters/battle_scene_adapt.h"
#include "battle/world/adapters/map_data.h"
#include "battle/world/adapters/sprite_control_adapt.h"
#include "battle/world/adapters/terrian_control_adapt.h"
#include "battle/world/objects/tz_map_obj.h"
#include "battle/world/terrain/tz_terrain.h"
#include "script/binding.h"

namespace tz {

using script::Doc;

// The quoted names are what scripts call, so renaming a C++ method is harmless to them while
// changing a string is not. Units appear only in the Doc texts: milliseconds, thousandths and
// cells all cross as plain integers, and nothing in a signature catches a mix-up.
SCRIPT_BINDINGS(BattleAdapters) {
  using Battle = BattleSceneAdapt;
  // StartGame takes milliseconds but LogicInterval answers seconds: 100 goes in and about 0.1
  // comes out. A radius of 8 given to InitMapData makes zones of 16 by 16 cells. For cellxyz2id,
  // on a map of 10 columns along x and 20 along y, cell (3, 4, 2) has the number 3 + 10 * (4 + 2 *
  // 20) = 443. The number depends on the map's size, so it means nothing on a map with other
  // dimensions. SetRenderPosition accepts its three arguments and has no effect.
  bind.Class<Battle>("Vek.TZ.BattleSceneAdapt")
      .StaticProperty("LogicInterval", &Battle::logic_interval,
                      Doc("Seconds of one logic frame; 0 until the first StartGame"))
      .StaticProperty("IsStandalone", &Battle::is_standalone, Doc("The flag given to StartGame"))
      .StaticProperty("IsStartGame", &Battle::is_start_game,
                      Doc("True from StartGame until StopGame or Destroy"))
      .Static("StartGame", &Battle::StartGame,
              Doc("logicinterval, standalone", "Starts play; the logic interval in milliseconds"))
      .Static("StopGame", &Battle::StopGame,
              Doc("Clears IsStartGame; the world steps on while UpdateAll is called"))
      .Static(
          "InitMapData", &Battle::InitMapData,
          Doc("sceneid, radius",
              "Makes the map object, terrain and zones of a map; zones are squares of 2 × radius "
              "cells a side"))
      .Static("MapDataToMapCell", &Battle::MapDataToMapCell,
              Doc("mapdata", "The terrain cells of a map-data component, in its order"))
      .Static(
          "cellxyz2id", &TzTerrain::CellXYZtoId,
          Doc("x, y, z", "The number of a cell: x + columns along x * (y + z * columns along y)"))
      .Static("UpdateAll", &Battle::UpdateAll,
              Doc("fid", "Steps the world, render list and camera to frame fid * LogicInterval"))
      .Static(
          "LoadScene", &Battle::LoadScene,
          Doc("sceneId, onLoadComplete", "Loads a battle scene additively; calls back when loaded"))
      .Static("DestroyScene", &Battle::DestroyScene,
              Doc("Unloads the scene of the latest LoadScene"))
      .Static(
          "SetSpriteRenderArea", &Battle::SetSpriteRenderArea,
          Doc("x, y, radiusx, radiusy", "The view area of sprites, in cells; radiusy is not used"))
      .Static("SetCellRenderArea", &Battle::SetCellRenderArea,
              Doc("x, y, radiusx, radiusy", "The view window of map cells, in cells"))
      .Static(
          "SetRenderPosition", [](int32_t /*x*/, int32_t /*y*/, int32_t /*radius*/) {},
          Doc("x, y, radius", "Does nothing"))
      .Static("Destroy", &Battle::Destroy,
              Doc("Tears the battle down: scene, map object, world objects, uids; not the terrain"))
      .Static("DestroyGame", &Battle::DestroyGame, Doc("Empties the terrain"));

  using Sprites = SpriteControlAdapt;
  // A posx of 1500 is 1.5 world units, and a speedx of 2000 moves a sprite 200 thousandths per
  // call at an interval of 100 ms. SetBuildHeight differs: its height is in whole units. Several
  // answers are ambiguous: MoveSprite gives 0 for a missing sprite too, GetTopCell gives 0 without
  // a cell, and the position and cell queries hand back the values passed in. Scripts must not add
  // to emptyList, or later empty answers would contain the entry. GetCell and PositionToCell are
  // one function.
  bind.Class<Sprites>("Vek.TZ.SpriteControlAdapt")
      .StaticProperty("MapObj", &Sprites::map_obj, &Sprites::set_map_obj,
                      Doc("The map new sprites are put on; set by InitMapData, kept by Destroy"))
      .StaticProperty("emptyList", &Sprites::empty_list,
                      Doc("The shared empty list the zone queries answer when there is nothing"))
      .Static("CreateSprite", &Sprites::CreateSprite,
              Doc("spriteType, posx, posy, headerx, headery, height, radius, weight, cellx, celly, "
                  "cellz -> uid, cellx, celly, cellz",
                  "Puts a sprite on MapObj; lengths in thousandths; the cell stays as passed over "
                  "no cell"))
      .Static("RemoveSprite", &Sprites::RemoveSprite,
              Doc("id", "Removes the sprite; it leaves the map at the next world step"))
      .Static(
          "MoveSprite", &Sprites::MoveSprite,
          Doc("id, speedx, speedy, headerx, headery, blockmove, posx, posy, height -> result, "
              "posx, posy, height",
              "Moves one logic interval; thousandths per second; 0 moved or no sprite, 2 refused"))
      .Static(
          "MoveSpriteToCell", &Sprites::MoveSpriteToCell,
          Doc("id, cellx, celly, cellz", "Places the sprite on the cell's centre, past barriers"))
      .Static(
          "MoveSpriteToPos", &Sprites::MoveSpriteToPos,
          Doc("id, posx, posy", "Places the sprite at a position in thousandths, past barriers"))
      .Static("IdleSprite", &Sprites::IdleSprite, Doc("id", "Looks the sprite up; does nothing"))
      .Static("LiftSprite", &Sprites::LiftSprite,
              Doc("id, duration, gravity", "Lifts the sprite for duration milliseconds"))
      .Static("AdjustSpriteHeight", &Sprites::AdjustSpriteHeight,
              Doc("id, speed", "Adds thousandths to the sprite's height, not below 0"))
      .Static("SetHeader", &Sprites::SetHeader,
              Doc("id, headerx, headery", "Sets the heading, in thousandths; (0, 0) is ignored"))
      .Static("UpdateSurface", &Sprites::UpdateSurface,
              Doc("id", "Takes the surface height under the sprite again"))
      .Static(
          "SetTarget", &Sprites::SetTarget,
          Doc("id, targetx, targety", "Logs the path from the sprite to a position; a debug aid"))
      .Static("GetSpritePosition", &Sprites::GetSpritePosition,
              Doc("id, x, y -> x, y", "The position in thousandths; unchanged without the sprite"))
      .Static("GetSpriteCell", &Sprites::GetSpriteCell,
              Doc("id, x, y, z -> x, y, z", "The sprite's cell; unchanged without sprite or cell"))
      .Static("GetZoneSprites", &Sprites::GetZoneSprites,
              Doc("spriteId", "The uids in the zone of the sprite's cell; emptyList without one"))
      .Static("GetZoneSpritesByCell", &Sprites::GetZoneSpritesByCell,
              Doc("cellx, celly, cellz", "The uids in the zone of the cell; emptyList without one"))
      .Static("PositionToCell", &Sprites::PositionToCell,
              Doc("posx, posy, cellx, celly, cellz -> cellx, celly, cellz",
                  "The top cell under a position in thousandths; unchanged where there is none"))
      .Static("GetCell", &Sprites::PositionToCell,
              Doc("posx, posy, cellx, celly, cellz -> cellx, celly, cellz", "As PositionToCell"))
      .Static("HasCell", &Sprites::HasCell,
              Doc("posx, posy", "Whether a top cell lies under a position in thousandths"))
      .Static("GetTopCell", &Sprites::GetTopCell,
              Doc("cellx, celly", "The z of the column's top cell; 0 also without one"))
      .Static(
          "SetBuildHeight", &Sprites::SetBuildHeight,
          Doc("cellx, celly, cellz, height", "The height of the cell's building, in whole units"));

  using Terrain = TerrianControlAdapt;
  // Most calls here take column numbers, but GetPath takes positions in thousandths: with a cell
  // size of 1, 2500 lies in column 2. RemoveColumnList pairs its lists by index, so x {1, 2} with
  // y {5, 6} empties (1, 5) and (2, 6); RemoveColumnArray takes the same columns as {1, 5} and {2,
  // 6}. SetCellbSuggestAstar matters only to paths that avoid cells, whereas SetCellbActive
  // decides whether the cell can be walked on at all. SetBuildHeight has no z, unlike the one for
  // sprites, because it works on the top cell.
  bind.Class<Terrain>("Vek.TZ.TerrianControlAdapt")
      .Static("RemoveColumn", &Terrain::RemoveColumn,
              Doc("x, y -> cellCount", "Empties the column; answers the terrain's cell count"))
      .Static("RemoveColumnList", &Terrain::RemoveColumnList,
              Doc("x, y -> cellCount", "Empties the columns (x[i], y[i]); answers the cell count"))
      .Static("RemoveColumnArray", &Terrain::RemoveColumnArray,
              Doc("col", "Empties the columns, each a list {x, y}"))
      .Static("GetPath", &Terrain::GetPath,
              Doc("fromx, fromy, targetx, targety, bAvoidCell",
                  "The cells from one position to another, in thousandths; nil without a path"))
      .Static("SetCellbActive", &Terrain::SetCellbActive,
              Doc("x, y, bActive", "Whether the column's top cell can be walked on"))
      .Static("SetCellbSuggestAstar", &Terrain::SetCellbSuggestAstar,
              Doc("x, y, bSuggestAstar", "Whether paths that avoid cells may cross the top cell"))
      .Static(
          "GetMapBuild", &Terrain::GetMapBuild,
          Doc("cellx, celly, search_dis", "The buildings on top cells within a square of cells"))
      .Static("SetBuildHeight", &Terrain::SetBuildHeight,
              Doc("cellx, celly, height", "The height of the top cell's building, if it has one"))
      .Static("AddBuild", &Terrain::AddBuild,
              Doc("cellx, celly, height", "Puts a new building on the top cell; nil without one"));

  // Scripts only pass it around.
  bind.Class<TzMapObj>("Vek.TZ.TzMapObj");

  // Only Doc texts are attached here, by field name and without member pointers, so a field
  // renamed in MapData must be renamed here as well. The sizes and offsets are read once, when the
  // terrain is built; changing them afterwards does not move a loaded map.
  bind.Class<MapData>()
      .FieldDoc("mapId", Doc("The map's id"))
      .FieldDoc("cellWidthNum", Doc("Columns along x"))
      .FieldDoc("cellLengthNum", Doc("Columns along y"))
      .FieldDoc("cellSize", Doc("The edge of a cell, in world units"))
      .FieldDoc("offsetX", Doc("The map's offset in the scene along x"))
      .FieldDoc("offsetY", Doc("The map's offset in the scene along y"))
      .FieldDoc("offsetZ", Doc("The map's offset in the scene along z"))
      .FieldDoc("mapCellList", Doc("Every cell: x, y, z, header, type, model and build"));
}

// A Property goes through the C++ getter and setter, while a Field reaches the member directly. A
// Property bound without a setter is for reading only, such as a position that follows from other
// values. Keep members whose setter does more than store as Property, or scripts would bypass it.
SCRIPT_BINDINGS(Terrain) {
  bind.Enum<MapCellSide>("Vek.TZ.MapCellSide");

  // Holds column numbers and not a place in the world. Column (3, 4) starts at (6, 8) on the plane
  // when cells have a size of 2.
  bind.ValueClass<TzVector2>("Vek.TZ.TzVector2")
      .Constructor<int32_t, int32_t>(Doc("x, y", "A grid position"))
      .Field("x", &TzVector2::x, Doc("Column along x"))
      .Field("y", &TzVector2::y, Doc("Column along y"))
      .Method("ToString", &TzVector2::ToString, Doc("As \"(x,y)\""));

  // `size` is one value for every cell, so setting it shifts all positions at once: cell (3, 4)
  // lies at (6, 8) with size 2 and at (3, 4) with size 1. The distances leave out height: between
  // (0, 0, 0) and (3, 4, 7) SqrDistance is 25 and Distance is 5. A cell made by a script starts
  // inactive, so it cannot be walked on until bActive is set, although bSuggestAstar is already
  // true.
  bind.Class<MapCell>("Vek.TZ.MapCell")
      .Constructor<int32_t, int32_t, int32_t>(Doc("x, y, z", "An inactive cell with no building"))
      .StaticProperty("size", &MapCell::size, &MapCell::set_size,
                      Doc("The edge of every cell, in world units"))
      .Static("SqrDistance", &MapCell::SqrDistance,
              Doc("a, b", "The square of the plane distance, in cells; z not counted"))
      .Static("Distance", &MapCell::Distance, Doc("a, b", "The plane distance, in cells"))
      .Property("x", &MapCell::x, &MapCell::set_x, Doc("Column along x"))
      .Property("y", &MapCell::y, &MapCell::set_y, Doc("Column along y"))
      .Property("z", &MapCell::z, &MapCell::set_z, Doc("Level, 0 or more"))
      .Property("header", &MapCell::header, &MapCell::set_header,
                Doc("The low side of a slope; the facing of the cell's model"))
      .Property("build", &MapCell::build, &MapCell::set_build, Doc("The building on it, or nil"))
      .Property("bActive", &MapCell::active, &MapCell::set_active,
                Doc("Whether it can be walked on"))
      .Field("bSuggestAstar", &MapCell::suggest_astar,
             Doc("Whether paths that avoid cells may cross it; true at first"))
      .Field("model", &MapCell::model, Doc("The id of the cell's model"))
      .Property("types", &MapCell::types, &MapCell::set_types,
                Doc("Type ids: 100 a slope, 101 not walkable"))
      .Property("position", &MapCell::position, Doc("The plane corner, (x, y) * size"))
      .Property("buildz", &MapCell::buildz, Doc("z plus the building's height, in levels"))
      .Method("ToString", &MapCell::ToString, Doc("As \"(x,y,z)\""));

  // A building has no place of its own. On cell (3, 4, 2) it reports x 3, y 4 and z 3, one level
  // above its parent, and it can be moved only through the parent. A new one stands on no cell, so
  // set `parent` before reading its place. A height of 0 leaves the cell passable, as far as the
  // building is concerned; anything above 0 blocks it.
  bind.Class<MapBuild>("Vek.TZ.MapBuild")
      .Constructor<>(Doc("A building on no cell"))
      .Property("parent", &MapBuild::parent, &MapBuild::set_parent, Doc("The cell it stands on"))
      .Field("header", &MapBuild::header, Doc("Its facing"))
      .Property("height", &MapBuild::height, &MapBuild::set_height,
                Doc("Added to the surface in world units; more than 0 blocks"))
      .Field("types", &MapBuild::types, Doc("Type ids"))
      .Field("model", &MapBuild::model, Doc("The id of its model"))
      .Property("x", &MapBuild::x, Doc("The parent's x"))
      .Property("y", &MapBuild::y, Doc("The parent's y"))
      .Property("z", &MapBuild::z, Doc("The parent's z + 1"))
      .Property("size", &MapBuild::size, Doc("The cell size"))
      .Property("position", &MapBuild::position, Doc("The parent's plane corner"));

  // `surround` names the sides that do have a neighbouring column, so the edge of the map lies on
  // the sides missing from the sum. A border with Surround_UP and Surround_LEFT is open towards y
  // - 1 and x + 1. Equals ignores `surround`: two borders at the same x and y are equal even if
  // their sides differ. The braces hand each constant over as a plain int32_t value.
  bind.Class<MapBorder>("Vek.TZ.MapBorder")
      .Constructor<int32_t, int32_t>(Doc("x, y", "A border with no side"))
      .Const("Surround_UP", int32_t{MapBorder::Surround_UP}, Doc("A column on the y + 1 side"))
      .Const("Surround_LEFT", int32_t{MapBorder::Surround_LEFT}, Doc("A column on the x - 1 side"))
      .Const("Surround_DOWN", int32_t{MapBorder::Surround_DOWN}, Doc("A column on the y - 1 side"))
      .Const("Surround_RIGHT", int32_t{MapBorder::Surround_RIGHT},
             Doc("A column on the x + 1 side"))
      .StaticProperty("size", &MapBorder::size, &MapBorder::set_size,
                      Doc("The edge of a border, the cell size"))
      .Field("x", &MapBorder::x, Doc("Column along x"))
      .Field("y", &MapBorder::y, Doc("Column along y"))
      .Field("surround", &MapBorder::surround, Doc("The sides with a column, a sum of Surround_*"))
      .Property("position", &MapBorder::position, Doc("The plane corner, (x, y) * size"))
      .Method("Equals", &MapBorder::operator==, Doc("other", "Whether x and y are the same"))
      .Method("ToString", &MapBorder::ToString, Doc("As \"(x,y) surround\""));

  // The numbers are copied from the terrain when the map is summarized and do not follow later
  // changes. After RemoveColumn, the count it answers is the current one and cellCount here is the
  // old one. The start and end cells are both inclusive: startCellx 2 and endCellx 9 span 8
  // columns. When the map data arrives late, the object returned by InitMapData is filled in then,
  // so values read at once may still describe an empty terrain.
  bind.Class<MapDataAdapt>("Vek.TZ.MapDataAdapt")
      .Constructor<>(Doc("An empty summary"))
      .Field("xSize", &MapDataAdapt::x_size, Doc("Columns along x"))
      .Field("ySize", &MapDataAdapt::y_size, Doc("Columns along y"))
      .Field("cellList", &MapDataAdapt::cell_list, Doc("The cells of the map"))
      .Field("borderList", &MapDataAdapt::border_list, Doc("The terrain's borders"))
      .Field("cellCount", &MapDataAdapt::cell_count, Doc("How many cells the map data holds"))
      .Field("startCellx", &MapDataAdapt::start_cell_x, Doc("The smallest x of a cell"))
      .Field("startCelly", &MapDataAdapt::start_cell_y, Doc("The smallest y of a cell"))
      .Field("endCellx", &MapDataAdapt::end_cell_x, Doc("The largest x of a cell"))
      .Field("endCelly", &MapDataAdapt::end_cell_y, Doc("The largest y of a cell"));
}

}  // namespace tz
