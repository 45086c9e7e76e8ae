#pragma once

#include <string>

#include "engine/math/vector.h"
#include "support/world/terrain_sketch.h"

namespace test {

// The map-data asset of a sketch. Cells have model 1 and buildings model 3.
//
//   Content().Asset(MapFile(7), MapTemplate({"000", "0B1"})).Install();
std::string MapFile(int map_id);
std::string MapTemplate(const Sketch& sketch, float cell_size = 1, engine::Vector3 offset = {});

}  // namespace test
