#pragma once

#include <memory>

#include "base/callback.h"
#include "battle/world/terrain/map_border.h"
#include "battle/world/terrain/map_cell.h"

namespace tz {

class MapData;
class TzMapObj;

// Lets the simulation log to the engine's console, read its clock and draw debug lines. The host
// calls it when it starts, before anything can run the world.
void ConnectWorldToEngine();

// The summary of a loaded map that scripts are given: the cells handed to the terrain (placed or
// not) and its borders, both the terrain's own objects.
struct MapDataAdapt {
  int32_t x_size = 0;
  int32_t y_size = 0;
  MapCellList cell_list;
  MapBorderList border_list;
  int32_t cell_count = 0;
  int32_t start_cell_x = 0;
  int32_t start_cell_y = 0;
  int32_t end_cell_x = 0;
  int32_t end_cell_y = 0;
};

// Through single precision: 100 ms is 0.10000000149 s, and every peer must make the same error.
constexpr FixedNum SecondsOf(int32_t milliseconds) {
  return FixedNum::FromFloat(static_cast<float>(milliseconds) / 1000.f);
}

// How scripts start, build, step and tear down a battle.
class BattleSceneAdapt {
 public:
  static void StartGame(int32_t logic_interval_ms, bool standalone);
  // Only clears is_start_game: the world steps for as long as UpdateAll is called.
  static void StopGame();

  static FixedNum logic_interval();  // seconds
  static bool is_standalone();
  static bool is_start_game();
  // Null before InitMapData and after Destroy.
  static std::shared_ptr<TzMapObj> map_obj();

  // Creates the map object and builds the terrain and its zones. A map that cannot be loaded is
  // logged and leaves the terrain empty.
  static std::shared_ptr<MapDataAdapt> InitMapData(int32_t scene_id, int32_t zone_radius);
  static MapCellList MapDataToMapCell(const MapData& map_data);

  // One logic frame, at the time `frame_id` × the interval.
  static void UpdateAll(int32_t frame_id);

  // Move the view areas (RenderAreaAdapt). The sprites' is a circle of `radius_x`.
  static void SetSpriteRenderArea(int32_t x, int32_t y, int32_t radius_x, int32_t radius_y);
  static void SetCellRenderArea(int32_t x, int32_t y, int32_t radius_x, int32_t radius_y);

  // Unloads the scene of an earlier call.
  static void LoadScene(int32_t scene_id, base::Action on_load_complete);
  static void DestroyScene();

  // Ends the battle, but for its terrain, which DestroyGame empties.
  static void Destroy();
  static void DestroyGame();
};

}  // namespace tz
