#pragma once

#include <memory>

#include "battle/world/objects/tz_map_obj.h"
#include "battle/world/objects/tz_sprite_obj.h"

// How a battle puts the pieces of the world together.
namespace tz {

// Creates and registers a map object.
std::shared_ptr<TzMapObj> CreateMap();

// Once the terrain is built: gives the map the terrain barrier, starts its logics and makes zones
// of 2 × `zone_radius` cells (none for a radius of 0 or less).
void InstallTerrain(TzMapObj& map, int32_t zone_radius);

// Replaces the zones with those over the terrain as it stands.
void CreateTerrainZones(int32_t zone_radius);

struct SpriteSpawn {
  int32_t type = 0;
  FixedVec2 position;
  FixedVec2 header;
  FixedNum height;
  FixedNum radius;
  FixedNum weight;
};

// Creates and registers a sprite with the jump and lift logics, and puts it on the map.
std::shared_ptr<TzSpriteObj> SpawnSprite(TzMapObj& map, const SpriteSpawn& spawn);

}  // namespace tz
