/*
 * Draws terrain, marked columns and found paths as wireframe boxes, all of which end as single
 * lines in DebugLines. The columns given to DebugSet are kept for the process and drawn by each
 * DebugDraw until another list replaces them.
 */
#include "battle/world/adapters/fixed_debug.h"

#include "base/process_state.h"
#include "battle/world/adapters/terrain_view.h"
#include "battle/world/terrain/a_star.h"
#include "battle/world/terrain/tz_terrain.h"
#include "core/utils/fixed_extensions.h"
#include "engine/render/debug_lines.h"

namespace tz {
namespace {

using engine::Vector3;

struct Marks {
  std::vector<TzVector2> columns;
};

// Only x and z come from the column; `height` is a scene height, whatever the terrain does there.
// The box is 1 unit wide at any cell size.
void DrawColumnMark(TzVector2 column, float height, engine::Color color) {
  const Vector3 center = TerrainView::GetViewPosition(column.x, column.y, 0);
  FixedDebug::DrawBox({center.x, height, center.z}, Vector3(0.5f), color);
}

void DrawCells(const MapColumn& column) {
  const Vector3 half(MapCell::size().AsFloat() / 2);
  for (const auto& cell : column.GetCells()) {
    // Half a cell is added because DrawBox wants a centre, not a corner.
    FixedDebug::DrawBox(FixedExtensions::ToVector(TerrainView::GetViewPosition(*cell)) + half,
                        half);
  }
}

}  // namespace

void FixedDebug::DrawLine(const FixedVec3& start, const FixedVec3& end, engine::Color color) {
  engine::DebugLines::Draw(FixedExtensions::ToVector(start), FixedExtensions::ToVector(end), color);
}

void FixedDebug::DrawBox(Vector3 center, Vector3 extents, engine::Color color) {
  // A corner's number has one bit for each axis; an edge joins two that differ in one bit.
  const auto corner = [&](int bits) {
    // Corner 5 is binary 101, so it lies at +x, -y, +z.
    return center + extents * Vector3(bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1);
  };
  for (int from = 0; from < 8; ++from) {
    for (const int axis : {1, 2, 4}) {
      // Starting only where the axis bit is clear draws each of the 12 edges once instead of
      // twice.
      if (!(from & axis)) engine::DebugLines::Draw(corner(from), corner(from | axis), color);
    }
  }
}

void TerrainDebug::DebugDraw() {
  for (int32_t x = 0; x < TzTerrain::size().x; ++x) {
    for (int32_t y = 0; y < TzTerrain::size().y; ++y) {
      if (const MapColumn* const column = TzTerrain::GetCells(x, y)) DrawCells(*column);
    }
  }
  for (const TzVector2 mark : base::ProcessState<Marks>::Get().columns) {
    if (TzTerrain::GetCells(mark.x, mark.y)) DrawColumnMark(mark, 0, FixedDebug::kGreen);
  }
}

void TerrainDebug::DebugSet(std::vector<TzVector2> marked_columns) {
  base::ProcessState<Marks>::Get().columns = std::move(marked_columns);
}

void TerrainDebug::DrawXY(int32_t x, int32_t y) {
  constexpr engine::Color kBlue{0, 0, 1};
  // Half a unit moves the box to the middle of its unit square.
  FixedDebug::DrawBox(Vector3(x, 0, y) + Vector3(0.5f, 0, 0.5f), Vector3(1.f / 3), kBlue);
}

void TerrainDebug::DebugDrawPath() {
  constexpr engine::Color kRed{1, 0, 0};
  AStar::EnableDebug();
  for (const TzVector2 step : AStar::debug_path()) DrawColumnMark(step, 10, kRed);
}

}  // namespace tz
