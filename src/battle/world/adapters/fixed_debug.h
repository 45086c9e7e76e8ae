#pragma once

#include <string_view>
#include <vector>

#include "battle/world/terrain/tz_vector.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "fixed/fixed_vec3.h"

namespace tz {

// Draws into the engine's debug lines, which last one frame.
class FixedDebug {
 public:
  static constexpr engine::Color kGreen{0, 1, 0};

  static void DrawLine(const FixedVec3& start, const FixedVec3& end,
                       engine::Color color = engine::kWhite);
  static void DrawBox(engine::Vector3 center, engine::Vector3 extents,
                      engine::Color color = kGreen);
  static void DrawText(engine::Vector3, std::string_view) {}  // debug lines cannot show text
};

// For a developer to call every frame while looking at the terrain.
class TerrainDebug {
 public:
  // A green box for every cell, and one on the ground for every marked column.
  static void DebugDraw();
  static void DebugSet(std::vector<TzVector2> marked_columns);

  // A small blue box at a grid position, without cell size or offset.
  static void DrawXY(int32_t x, int32_t y);

  // Red boxes above the last path found since the first call.
  static void DebugDrawPath();
};

}  // namespace tz
