/*
 * Sets up, steps and tears down one battle, whose map object, scene loader and logic interval sit
 * in a single per-process record. InitMapData replaces the map, empties the terrain, refills it
 * from the loaded map data and returns a summary of it. UpdateAll then advances objects, render
 * list and camera to a numbered frame. StartGame has to come before the first UpdateAll, because
 * the interval it stores is 0 until then and time would stand still. Destroy lets go of the map
 * first, which also makes a late map load drop its result.
 */
#include "battle/world/adapters/battle_scene_adapt.h"

#include <utility>

#include "assets/loading/asset_loader.h"
#include "assets/scene/scene_loader.h"
#include "assets/scene/ui_pool_manager.h"
#include "base/error.h"
#include "base/process_state.h"
#include "battle/view/camera/camera_manager.h"
#include "battle/view/entity_render.h"
#include "battle/view/render_area_adapt.h"
#include "battle/world/adapters/fixed_debug.h"
#include "battle/world/adapters/map_data.h"
#include "battle/world/adapters/sprite_control_adapt.h"
#include "battle/world/battle_setup.h"
#include "battle/world/objects/tz_object_manager.h"
#include "battle/world/terrain/tz_terrain.h"
#include "battle/world/world_host.h"
#include "core/log/glog.h"
#include "core/utils/fixed_extensions.h"
#include "engine/device/console.h"
#include "engine/device/time.h"

namespace tz {

void ConnectWorldToEngine() {
  WorldHost& host = WorldHost::Get();
  host.log = &engine::Console::Log;
  host.log_warning = &engine::Console::Warning;
  host.log_error = &engine::Console::Error;
  // The engine's float clock is a different time from the battle's, which UpdateAll derives from
  // the frame number.
  host.engine_time = [] { return FixedNum::FromFloat(engine::Time::time()); };
  host.draw_line = [](const FixedVec3& start, const FixedVec3& end, DebugColor color) {
    FixedDebug::DrawLine(start, end, {color.r, color.g, color.b, color.a});
  };
}

namespace {

struct Battle {
  static Battle& Get() { return base::ProcessState<Battle>::Get(); }

  engine::Handle<SceneLoader> scene_loader;
  std::shared_ptr<TzMapObj> map;
  FixedNum logic_interval;
  bool is_standalone = false;
  bool is_start_game = false;
};

// View-area culling hears of the sprites of the battle's current map, and of no other.
void SetMap(std::shared_ptr<TzMapObj> next) {
  using Handler = TzMapObj::OnSpriteMapEvent::Handler;
  std::shared_ptr<TzMapObj>& map = Battle::Get().map;
  // The identity is the address of the slot in Battle, not of the map in it. It is the same in
  // each call, so Remove matches the handler that an earlier SetMap added.
  const Handler on_add(&RenderAreaAdapt::OnAddSprite, /*identity=*/&map);
  const Handler on_remove(&RenderAreaAdapt::OnRemoveSprite, /*identity=*/&map);
  // Must come before the assignment below, which may release the last reference to the old map.
  // With a null `next`, as from Destroy, this is all that happens.
  if (map) {
    map->on_add_sprite().Remove(on_add);
    map->on_remove_sprite().Remove(on_remove);
  }
  map = std::move(next);
  if (map) {
    map->on_add_sprite().Add(on_add);
    map->on_remove_sprite().Add(on_remove);
  }
}

// Answers the cells handed to the terrain, with any it could not place.
MapCellList BuildTerrain(const engine::Handle<engine::GameObject>& instance) {
  // Both checks throw before Initialize, so a map refused here leaves the terrain as empty as
  // InitMapData made it.
  if (!instance) base::Throw("its template is missing");
  const engine::Handle<MapData> data = instance->GetComponent<MapData>();
  if (!data) base::Throw("its template has no MapData component");
  MapCellList cells = BattleSceneAdapt::MapDataToMapCell(*data);
  TzTerrain::Initialize(
      cells, data->cell_width_num, data->cell_length_num, FixedNum::FromFloat(data->cell_size),
      FixedExtensions::ToFixedVec3({data->offset_x, data->offset_y, data->offset_z}));
  return cells;
}

// The loaded instance serves only to be read. `cell_list` is assigned when BuildTerrain returns,
// so it stays empty if an error is thrown.
void OnMapLoaded(int32_t scene_id, AssetVo& asset, MapDataAdapt& record) {
  GLog::Info(fmt::format("end load mapdata:{}", scene_id));
  const engine::Handle<engine::Object> instance = asset.GetInstance();
  try {
    record.cell_list = BuildTerrain(instance.As<engine::GameObject>());
  } catch (const base::Error& error) {
    engine::Console::Error(fmt::format("map {} failed to load: {}", scene_id, error.what()));
  }
  // Reached after a failed build too, since the error ends in the catch.
  engine::DestroyImmediate(instance);
}

// Reads the terrain and not the map data, so it must run after Initialize. After a failed load it
// describes the emptied terrain. `cell_list` is left alone.
void Summarize(MapDataAdapt& record) {
  record.x_size = TzTerrain::size().x;
  record.y_size = TzTerrain::size().y;
  record.border_list = TzTerrain::border_list();
  record.cell_count = TzTerrain::cell_count();
  record.start_cell_x = TzTerrain::start_cell().x;
  record.start_cell_y = TzTerrain::start_cell().y;
  record.end_cell_x = TzTerrain::end_cell().x;
  record.end_cell_y = TzTerrain::end_cell().y;
}

}  // namespace

// The interval and the standalone flag outlast StopGame and Destroy; the next StartGame replaces
// them.
void BattleSceneAdapt::StartGame(int32_t logic_interval_ms, bool standalone) {
  Battle& battle = Battle::Get();
  battle.is_start_game = true;
  battle.logic_interval = SecondsOf(logic_interval_ms);
  battle.is_standalone = standalone;
}

void BattleSceneAdapt::StopGame() { Battle::Get().is_start_game = false; }

FixedNum BattleSceneAdapt::logic_interval() { return Battle::Get().logic_interval; }
bool BattleSceneAdapt::is_standalone() { return Battle::Get().is_standalone; }
bool BattleSceneAdapt::is_start_game() { return Battle::Get().is_start_game; }
std::shared_ptr<TzMapObj> BattleSceneAdapt::map_obj() { return Battle::Get().map; }

std::shared_ptr<MapDataAdapt> BattleSceneAdapt::InitMapData(int32_t scene_id, int32_t zone_radius) {
  const std::shared_ptr<TzMapObj> map = CreateMap();
  // In place before the load starts, because the callback compares the current map with the one of
  // its own call.
  SetMap(map);
  SpriteControlAdapt::set_map_obj(map);
  TzTerrain::Destroy();

  const auto record = std::make_shared<MapDataAdapt>();
  // Shared with the callback, which may run after this function has returned and its locals are
  // gone.
  const auto returned = std::make_shared<bool>(false);
  GLog::Info(fmt::format("Start load mapdata:{}", scene_id));
  // Behind another request for map data it completes in a later frame, maybe of another battle.
  const auto on_loaded = [=, weak_map = std::weak_ptr(map)](const auto& asset) {
    // Drops a late result if the battle has ended or another InitMapData has replaced the map. The
    // weak pointer lets the old map die meanwhile.
    if (!map_obj() || map_obj() != weak_map.lock()) return;
    OnMapLoaded(scene_id, *asset, *record);
    // While InitMapData is still running, the lines after LoadMapData do the summary and the
    // zones.
    if (!*returned) return;
    // The zones of the call were made over the terrain before this one.
    Summarize(*record);
    CreateTerrainZones(zone_radius);
  };
  AssetLoader::LoadMapData(std::to_string(scene_id), on_loaded, Priority::DEFAULT,
                           /*is_sync_load=*/true);
  // If the load is still waiting, this describes an empty terrain. The callback later fills the
  // same record, which the caller already holds.
  Summarize(*record);
  InstallTerrain(*map, zone_radius);
  *returned = true;
  return record;
}

MapCellList BattleSceneAdapt::MapDataToMapCell(const MapData& map_data) {
  MapCellList cells;
  cells.reserve(map_data.map_cell_list.size());
  for (const MapDataCell& source : map_data.map_cell_list) {
    MapCell& cell = *cells.emplace_back(MapCell::Make(source.x, source.y, source.z));
    cell.model = source.model;
    cell.set_header(source.header);
    cell.set_types(source.type);
    // Asked after the header and types are set and before the building exists, so the building has
    // no part in this flag.
    cell.set_active(TzTerrain::IsWalkable(cell));
    // A build entry without types counts as no building, even if it has a height or a model.
    if (source.build && !source.build->type.empty()) {
      MapBuild& build = cell.NewBuild();
      build.header = source.build->header;
      build.set_height(source.build->height);
      build.types = source.build->type;
      build.model = source.build->model;
    }
  }
  return cells;
}

// Time is multiplied out rather than summed: at 0.1 s, frame 30 is about 3 s whichever frames ran
// before. Objects step first, so the render list and the camera work after the world has reached
// this frame.
void BattleSceneAdapt::UpdateAll(int32_t frame_id) {
  const FixedNum tick = logic_interval();
  const FixedNum time = frame_id * tick;
  TzObjectManager::Instance().UpdateAll(time, tick);
  EntityRender::Process(time, tick);
  CameraManager::Instance().Process(time, tick);
}

void BattleSceneAdapt::SetSpriteRenderArea(int32_t x, int32_t y, int32_t radius_x,
                                           int32_t /*radius_y*/) {
  RenderAreaAdapt::SetSpriteRenderArea(map_obj().get(), x, y, radius_x);
}

void BattleSceneAdapt::SetCellRenderArea(int32_t x, int32_t y, int32_t radius_x, int32_t radius_y) {
  RenderAreaAdapt::SetCellRenderArea(x, y, radius_x, radius_y);
}

void BattleSceneAdapt::LoadScene(int32_t scene_id, base::Action on_load_complete) {
  DestroyScene();
  SceneLoader& loader = engine::GameObject::Create("SceneLoader").AddComponent<SceneLoader>();
  Battle::Get().scene_loader = loader;
  // Added before LoadScene, so that a load which completes at once is still reported.
  loader.OnSceneLoadComplete.Add(std::move(on_load_complete));
  loader.LoadScene(scene_id);
}

void BattleSceneAdapt::DestroyScene() {
  // The slot is emptied before anything is torn down, so a repeated call returns at the check
  // below.
  const engine::Handle<SceneLoader> loader = std::exchange(Battle::Get().scene_loader, nullptr);
  if (!loader) return;
  engine::Destroy(loader->game_object());
  loader->UnLoadScene();
}

// The map is detached first, so what the steps below do to its sprites no longer reaches
// RenderAreaAdapt. The id generator is reset only after the objects are removed, so new ids cannot
// meet old objects. SpriteControlAdapt is not told and keeps its map.
void BattleSceneAdapt::Destroy() {
  StopGame();
  DestroyScene();
  SetMap(nullptr);
  UIPoolManager::Instance().DestoryCSprite();
  RenderAreaAdapt::Destroy();
  TzObjectManager::Instance().RemoveAllTzObject();
  TzObjIDGenerator::Reset();
  AssetLoader::GC();
}

void BattleSceneAdapt::DestroyGame() { TzTerrain::Destroy(); }

}  // namespace tz
