/*
 * Assembles a battle's world in order: CreateMap first, then the terrain, then InstallTerrain, and
 * then sprites through SpawnSprite. Objects are created by the object manager, which picks the
 * kind from the value object passed in.
 */
#include "battle/world/battle_setup.h"

#include <algorithm>

#include "battle/world/objects/sprite_jump_logic.h"
#include "battle/world/objects/sprite_lift_logic.h"
#include "battle/world/objects/tz_object_manager.h"
#include "battle/world/terrain/map_zone.h"
#include "battle/world/terrain/terrain_cells_logic.h"
#include "battle/world/terrain/tz_terrain.h"

namespace tz {

std::shared_ptr<TzMapObj> CreateMap() {
  return std::static_pointer_cast<TzMapObj>(TzObjectManager::Instance().AddTzObject(MapObjectVO()));
}

void InstallTerrain(TzMapObj& map, int32_t zone_radius) {
  // One barrier object serves as both logic and barrier, and it is added before the logics start.
  const auto barrier = std::make_shared<TerrainCellsLogic>();
  map.AddObjLogic(barrier);
  map.RegisterBarrier(barrier);
  map.StartLogic();
  CreateTerrainZones(zone_radius);
}

void CreateTerrainZones(int32_t zone_radius) {
  constexpr int32_t kZoneExtend = 3;
  // The clamp turns negative radii into 0 and keeps the doubling within int32_t.
  const int32_t size = 2 * std::clamp(zone_radius, 0, INT32_MAX / 2);
  const auto zones_over = [size](int32_t cells) {
    // Rounds up: 20 cells in zones of 8 need 3. Size 0 must not reach the division.
    return size == 0 ? 0 : cells / size + (cells % size != 0);
  };
  const TzVector2 grid = TzTerrain::size();
  MapZone::CreateZones(size, kZoneExtend, zones_over(grid.x), zones_over(grid.y));
}

std::shared_ptr<TzSpriteObj> SpawnSprite(TzMapObj& map, const SpriteSpawn& spawn) {
  auto sprite = std::static_pointer_cast<TzSpriteObj>(
      TzObjectManager::Instance().AddTzObject(SpriteObjectVO(spawn.radius, spawn.weight)));
  sprite->set_sprite_type(spawn.type);
  sprite->AddObjLogic(std::make_shared<SpriteJumpLogic>());
  sprite->AddObjLogic(std::make_shared<SpriteLiftLogic>());
  map.AddSpiritObj(sprite, spawn.position, spawn.header, spawn.height);
  return sprite;
}

}  // namespace tz
