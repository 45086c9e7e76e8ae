#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace tz {

class TzMapObj;

// What scripts do to sprites, which they name by uid. Lengths and speeds are thousandths, and come
// back rounded down. An unknown uid does nothing; that of the map is an error. A reference
// argument is written only when there is something to report.
class SpriteControlAdapt {
 public:
  enum MoveResult : int32_t { kMoved = 0, kRefused = 2 };

  // The map that new sprites are put on. It outlasts the battle's teardown.
  static std::shared_ptr<TzMapObj> map_obj();
  static void set_map_obj(std::shared_ptr<TzMapObj> map);

  // Answers the uid. Having no map is an error.
  static int32_t CreateSprite(int32_t sprite_type, int32_t pos_x, int32_t pos_y, int32_t header_x,
                              int32_t header_y, int32_t height, int32_t radius, int32_t weight,
                              int32_t& cell_x, int32_t& cell_y, int32_t& cell_z);
  // It is destroyed, and leaves the map, at the next step.
  static void RemoveSprite(int32_t id);

  // One logic interval at that speed a second, past the barriers. Answers a MoveResult.
  static int32_t MoveSprite(int32_t id, int32_t speed_x, int32_t speed_y, int32_t header_x,
                            int32_t header_y, bool block_move, int32_t& pos_x, int32_t& pos_y,
                            int32_t& height);
  // These two ignore the barriers.
  static void MoveSpriteToCell(int32_t id, int32_t cell_x, int32_t cell_y, int32_t cell_z);
  static void MoveSpriteToPos(int32_t id, int32_t pos_x, int32_t pos_y);

  static void IdleSprite(int32_t id);
  static void LiftSprite(int32_t id, int32_t duration_ms, float gravity);
  static void AdjustSpriteHeight(int32_t id, int32_t change);
  static void SetHeader(int32_t id, int32_t header_x, int32_t header_y);
  static void UpdateSurface(int32_t id);
  // Only writes the path to the console.
  static void SetTarget(int32_t id, int32_t target_x, int32_t target_y);

  static void GetSpritePosition(int32_t id, int32_t& x, int32_t& y);
  static void GetSpriteCell(int32_t id, int32_t& x, int32_t& y, int32_t& z);
  // A copy of the zone's uids, or emptyList when there is no sprite, cell or zone.
  using SpriteIds = std::shared_ptr<const std::vector<int32_t>>;
  static SpriteIds GetZoneSprites(int32_t id);
  static SpriteIds GetZoneSpritesByCell(int32_t cell_x, int32_t cell_y, int32_t cell_z);
  // The one list that answers nothing, which scripts may compare with.
  static const SpriteIds& empty_list();

  static void PositionToCell(int32_t pos_x, int32_t pos_y, int32_t& cell_x, int32_t& cell_y,
                             int32_t& cell_z);
  static bool HasCell(int32_t pos_x, int32_t pos_y);
  // The level of the column's top cell; 0 also when there is none.
  static int32_t GetTopCell(int32_t cell_x, int32_t cell_y);
  // In whole units.
  static void SetBuildHeight(int32_t cell_x, int32_t cell_y, int32_t cell_z, int32_t height);
};

}  // namespace tz
