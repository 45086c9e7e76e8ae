#include "battle/world/adapters/battle_scene_adapt.h"
#include "battle/world/adapters/map_data.h"
#include "battle/world/adapters/sprite_control_adapt.h"
#include "battle/world/adapters/terrian_control_adapt.h"
#include "battle/world/objects/tz_map_obj.h"
#include "battle/world/terrain/tz_terrain.h"
#include "script/binding.h"

namespace tz {

SCRIPT_BINDINGS(BattleAdapters) {
  using Battle = BattleSceneAdapt;
  bind.Class<Battle>("Vek.TZ.BattleSceneAdapt")
      .StaticProperty("LogicInterval", &Battle::logic_interval)
      .StaticProperty("IsStandalone", &Battle::is_standalone)
      .StaticProperty("IsStartGame", &Battle::is_start_game)
      .Static("StartGame", &Battle::StartGame)
      .Static("StopGame", &Battle::StopGame)
      .Static("InitMapData", &Battle::InitMapData)
      .Static("MapDataToMapCell", &Battle::MapDataToMapCell)
      .Static("cellxyz2id", &TzTerrain::CellXYZtoId)
      .Static("UpdateAll", &Battle::UpdateAll)
      .Static("LoadScene", &Battle::LoadScene)
      .Static("DestroyScene", &Battle::DestroyScene)
      .Static("SetSpriteRenderArea", &Battle::SetSpriteRenderArea)
      .Static("SetCellRenderArea", &Battle::SetCellRenderArea)
      .Static("SetRenderPosition", [](int32_t /*x*/, int32_t /*y*/, int32_t /*radius*/) {})
      .Static("Destroy", &Battle::Destroy)
      .Static("DestroyGame", &Battle::DestroyGame);

  using Sprites = SpriteControlAdapt;
  bind.Class<Sprites>("Vek.TZ.SpriteControlAdapt")
      .StaticProperty("MapObj", &Sprites::map_obj, &Sprites::set_map_obj)
      .StaticProperty("emptyList", &Sprites::empty_list)
      .Static("CreateSprite", &Sprites::CreateSprite)
      .Static("RemoveSprite", &Sprites::RemoveSprite)
      .Static("MoveSprite", &Sprites::MoveSprite)
      .Static("MoveSpriteToCell", &Sprites::MoveSpriteToCell)
      .Static("MoveSpriteToPos", &Sprites::MoveSpriteToPos)
      .Static("IdleSprite", &Sprites::IdleSprite)
      .Static("LiftSprite", &Sprites::LiftSprite)
      .Static("AdjustSpriteHeight", &Sprites::AdjustSpriteHeight)
      .Static("SetHeader", &Sprites::SetHeader)
      .Static("UpdateSurface", &Sprites::UpdateSurface)
      .Static("SetTarget", &Sprites::SetTarget)
      .Static("GetSpritePosition", &Sprites::GetSpritePosition)
      .Static("GetSpriteCell", &Sprites::GetSpriteCell)
      .Static("GetZoneSprites", &Sprites::GetZoneSprites)
      .Static("GetZoneSpritesByCell", &Sprites::GetZoneSpritesByCell)
      .Static("PositionToCell", &Sprites::PositionToCell)
      .Static("GetCell", &Sprites::PositionToCell)
      .Static("HasCell", &Sprites::HasCell)
      .Static("GetTopCell", &Sprites::GetTopCell)
      .Static("SetBuildHeight", &Sprites::SetBuildHeight);

  using Terrain = TerrianControlAdapt;
  bind.Class<Terrain>("Vek.TZ.TerrianControlAdapt")
      .Static("RemoveColumn", &Terrain::RemoveColumn)
      .Static("RemoveColumnList", &Terrain::RemoveColumnList)
      .Static("RemoveColumnArray", &Terrain::RemoveColumnArray)
      .Static("GetPath", &Terrain::GetPath)
      .Static("SetCellbActive", &Terrain::SetCellbActive)
      .Static("SetCellbSuggestAstar", &Terrain::SetCellbSuggestAstar)
      .Static("GetMapBuild", &Terrain::GetMapBuild)
      .Static("SetBuildHeight", &Terrain::SetBuildHeight)
      .Static("AddBuild", &Terrain::AddBuild);

  // Scripts only pass it around.
  bind.Class<TzMapObj>("Vek.TZ.TzMapObj");
}

SCRIPT_BINDINGS(Terrain) {
  bind.Enum<MapCellSide>("Vek.TZ.MapCellSide");

  bind.ValueClass<TzVector2>("Vek.TZ.TzVector2")
      .Constructor<int32_t, int32_t>()
      .Field("x", &TzVector2::x)
      .Field("y", &TzVector2::y)
      .Method("ToString", &TzVector2::ToString);

  bind.Class<MapCell>("Vek.TZ.MapCell")
      .Constructor<int32_t, int32_t, int32_t>()
      .StaticProperty("size", &MapCell::size, &MapCell::set_size)
      .Static("SqrDistance", &MapCell::SqrDistance)
      .Static("Distance", &MapCell::Distance)
      .Property("x", &MapCell::x, &MapCell::set_x)
      .Property("y", &MapCell::y, &MapCell::set_y)
      .Property("z", &MapCell::z, &MapCell::set_z)
      .Property("header", &MapCell::header, &MapCell::set_header)
      .Property("build", &MapCell::build, &MapCell::set_build)
      .Property("bActive", &MapCell::active, &MapCell::set_active)
      .Field("bSuggestAstar", &MapCell::suggest_astar)
      .Field("model", &MapCell::model)
      .Property("types", &MapCell::types, &MapCell::set_types)
      .Property("position", &MapCell::position)
      .Property("buildz", &MapCell::buildz)
      .Method("ToString", &MapCell::ToString);

  bind.Class<MapBuild>("Vek.TZ.MapBuild")
      .Constructor<>()
      .Property("parent", &MapBuild::parent, &MapBuild::set_parent)
      .Field("header", &MapBuild::header)
      .Property("height", &MapBuild::height, &MapBuild::set_height)
      .Field("types", &MapBuild::types)
      .Field("model", &MapBuild::model)
      .Property("x", &MapBuild::x)
      .Property("y", &MapBuild::y)
      .Property("z", &MapBuild::z)
      .Property("size", &MapBuild::size)
      .Property("position", &MapBuild::position);

  bind.Class<MapBorder>("Vek.TZ.MapBorder")
      .Constructor<int32_t, int32_t>()
      .Const("Surround_UP", int32_t{MapBorder::Surround_UP})
      .Const("Surround_LEFT", int32_t{MapBorder::Surround_LEFT})
      .Const("Surround_DOWN", int32_t{MapBorder::Surround_DOWN})
      .Const("Surround_RIGHT", int32_t{MapBorder::Surround_RIGHT})
      .StaticProperty("size", &MapBorder::size, &MapBorder::set_size)
      .Field("x", &MapBorder::x)
      .Field("y", &MapBorder::y)
      .Field("surround", &MapBorder::surround)
      .Property("position", &MapBorder::position)
      .Method("Equals", &MapBorder::operator==)
      .Method("ToString", &MapBorder::ToString);

  bind.Class<MapDataAdapt>("Vek.TZ.MapDataAdapt")
      .Constructor<>()
      .Field("xSize", &MapDataAdapt::x_size)
      .Field("ySize", &MapDataAdapt::y_size)
      .Field("cellList", &MapDataAdapt::cell_list)
      .Field("borderList", &MapDataAdapt::border_list)
      .Field("cellCount", &MapDataAdapt::cell_count)
      .Field("startCellx", &MapDataAdapt::start_cell_x)
      .Field("startCelly", &MapDataAdapt::start_cell_y)
      .Field("endCellx", &MapDataAdapt::end_cell_x)
      .Field("endCelly", &MapDataAdapt::end_cell_y);
}

}  // namespace tz
