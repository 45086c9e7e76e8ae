#include "battle/world/terrain/tz_terrain.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "base/error.h"
#include "base/numbers.h"
#include "base/process_state.h"
#include "battle/world/world_host.h"

namespace tz {
namespace {

struct Grid {
  TzVector2 size;
  TzVector2 start;
  TzVector2 end;
  int32_t cell_count = 0;
  bool placed_any = false;
  FixedVec3 offset;
  std::vector<MapColumn> columns;  // row by row; one without cells is an empty position
  // The top cells, packed because every move reads them, in the order of TopSlot.
  std::vector<MapCell*> tops;
  size_t tile_columns = 0;  // tiles of tops across the grid
  MapBorderList borders;
  std::unordered_map<int32_t, MapBorder*> border_by_id;
};

Grid& TheGrid() { return base::ProcessState<Grid>::Get(); }

// The tops lie in tiles of 32 by 16 columns, a page of memory each, made of cache lines of 4 by 2
// columns: a sprite crossing into the next row then mostly stays in the lines and pages it reads.
constexpr size_t kTileWidth = 32;
constexpr size_t kTileLength = 16;

// For a position within the grid. A grid too narrow or too short for tiles goes row by row.
size_t TopSlot(const Grid& grid, int32_t x, int32_t y) {
  const auto column = static_cast<size_t>(x);
  const auto row = static_cast<size_t>(y);
  if (grid.tile_columns == 0) return row * static_cast<size_t>(grid.size.x) + column;
  const size_t tile = row / kTileLength * grid.tile_columns + column / kTileWidth;
  const size_t line = row % kTileLength / 2 * (kTileWidth / 4) + column % kTileWidth / 4;
  return (tile * kTileLength * kTileWidth) + line * 8 + row % 2 * 4 + column % 4;
}

// Null outside the grid.
MapColumn* SlotAt(int32_t x, int32_t y) {
  return TzTerrain::IsValid(x, y) ? &TheGrid().columns[TzTerrain::CellXYtoId(x, y)] : nullptr;
}

void Place(const std::shared_ptr<MapCell>& cell) {
  Grid& grid = TheGrid();
  if (!std::exchange(grid.placed_any, true)) grid.start = grid.end = {cell->x, cell->y};
  grid.start = {std::min(grid.start.x, cell->x), std::min(grid.start.y, cell->y)};
  grid.end = {std::max(grid.end.x, cell->x), std::max(grid.end.y, cell->y)};
  SlotAt(cell->x, cell->y)->AddCell(cell);
}

void CheackAddBorder(int32_t x, int32_t y, int32_t surround) {
  if (!TzTerrain::IsValid(x, y) || TzTerrain::GetCells(x, y)) return;
  Grid& grid = TheGrid();
  MapBorder*& border = grid.border_by_id[TzTerrain::CellXYtoId(x, y)];
  if (!border) border = grid.borders.emplace_back(std::make_shared<MapBorder>(x, y)).get();
  border->surround |= surround;
}

// Scripts see the borders in the order they are found here. Answers the number of columns.
int32_t FindBorders() {
  const TzVector2 size = TzTerrain::size();
  int32_t column_count = 0;
  for (int32_t x = 0; x < size.x; ++x) {
    for (int32_t y = 0; y < size.y; ++y) {
      if (!TzTerrain::GetCells(x, y)) continue;
      ++column_count;
      CheackAddBorder(x - 1, y, MapBorder::Surround_RIGHT);
      CheackAddBorder(x + 1, y, MapBorder::Surround_LEFT);
      CheackAddBorder(x, y - 1, MapBorder::Surround_UP);
      CheackAddBorder(x, y + 1, MapBorder::Surround_DOWN);
    }
  }
  return column_count;
}

// How far a point of a slope lies above the slope's low edge.
FixedNum SlopeRise(const MapCell& cell, FixedVec2 position) {
  const FixedVec2 inside = position - cell.position();
  switch (cell.header) {
    case MapCellSide::Left:
      return FixedMath::Abs(inside.x);
    case MapCellSide::Right:
      return MapCell::size() - FixedMath::Abs(inside.x);
    case MapCellSide::Front:
      return MapCell::size() - FixedMath::Abs(inside.y);
    case MapCellSide::Back:
      return FixedMath::Abs(inside.y);
    default:
      return 0;
  }
}

}  // namespace

void TzTerrain::Initialize(const MapCellList& cells, int32_t x_count, int32_t y_count,
                           FixedNum cell_size, const FixedVec3& offset) {
  Destroy();
  if (cell_size <= 0) base::Throw("the cell size must be above 0, not {}", cell_size.ToString());
  if (x_count < 0 || y_count < 0 ||
      int64_t{std::max(x_count, 1)} * std::max(y_count, 1) > kMaxColumns) {
    base::Throw("a grid of {} by {} cannot be built: a map has 0 to {} columns", x_count, y_count,
                kMaxColumns);
  }

  MapCell::set_size(cell_size);
  MapBorder::set_size(cell_size);
  Grid& grid = TheGrid();
  grid.columns.reserve(static_cast<size_t>(x_count * y_count));
  for (int32_t y = 0; y < y_count; ++y) {
    for (int32_t x = 0; x < x_count; ++x) grid.columns.emplace_back(x, y);
  }
  grid.size = {x_count, y_count};
  grid.offset = offset;
  grid.cell_count = static_cast<int32_t>(std::min<size_t>(cells.size(), INT32_MAX));

  for (const auto& cell : cells) {
    if (CanPlace(*cell)) {
      Place(cell);
    } else {
      WorldHost::Get().log_error(fmt::format("map cell {} lies outside the grid {} and is skipped",
                                             cell->ToString(), grid.size.ToString()));
    }
  }
  // Tiles pay off on a grid that holds many of them, and pad it by less than half.
  const bool tiled = static_cast<size_t>(x_count) >= 4 * kTileWidth &&
                     static_cast<size_t>(y_count) >= 4 * kTileLength;
  grid.tile_columns = tiled ? (static_cast<size_t>(x_count) + kTileWidth - 1) / kTileWidth : 0;
  const size_t tile_rows = (static_cast<size_t>(y_count) + kTileLength - 1) / kTileLength;
  grid.tops.resize(tiled ? grid.tile_columns * tile_rows * kTileWidth * kTileLength
                         : grid.columns.size());
  for (const MapColumn& column : grid.columns) {
    grid.tops[TopSlot(grid, column.x(), column.y())] = column.top();
  }
  const int32_t column_count = FindBorders();
  WorldHost::Get().log(fmt::format(
      "mapdata, size {}, offset {}, cellcount {} border {} column {} sx {} sy {} ex {} ey {})",
      grid.size.ToString(), offset.ToString(), grid.cell_count, grid.borders.size(), column_count,
      grid.start.x, grid.start.y, grid.end.x, grid.end.y));
}

void TzTerrain::Destroy() {
  MapCell::set_size(0);
  MapBorder::set_size(0);
  TheGrid() = {};
}

TzVector2 TzTerrain::size() { return TheGrid().size; }
TzVector2 TzTerrain::start_cell() { return TheGrid().start; }
TzVector2 TzTerrain::end_cell() { return TheGrid().end; }
int32_t TzTerrain::cell_count() { return TheGrid().cell_count; }
void TzTerrain::set_cell_count(int32_t count) { TheGrid().cell_count = count; }
FixedVec3 TzTerrain::offset() { return TheGrid().offset; }
void TzTerrain::set_offset(const FixedVec3& offset) { TheGrid().offset = offset; }
const MapBorderList& TzTerrain::border_list() { return TheGrid().borders; }
const std::vector<MapColumn>& TzTerrain::column_list() { return TheGrid().columns; }

TzVector2 TzTerrain::IntPosition(FixedVec2 position) {
  // (position / size).AsInt(), without the 128-bit division: every move asks this.
  const int64_t size = MapCell::size().raw();
  return {wide::DivideToInt(position.x.raw(), size), wide::DivideToInt(position.y.raw(), size)};
}

bool TzTerrain::IsValid(int32_t x, int32_t y) {
  const TzVector2 limit = size();
  return x >= 0 && x < limit.x && y >= 0 && y < limit.y;
}

bool TzTerrain::IsValid(FixedVec2 position) {
  const auto [x, y] = IntPosition(position);
  return IsValid(x, y);
}

const MapColumn* TzTerrain::GetCells(int32_t x, int32_t y) {
  const MapColumn* const column = SlotAt(x, y);
  return column && column->top() ? column : nullptr;
}

MapCell* TzTerrain::GetCell(int32_t x, int32_t y, int32_t z) {
  const MapColumn* const column = SlotAt(x, y);
  return column ? column->GetCell(z) : nullptr;
}

MapCell* TzTerrain::GetCell(const FixedVec3& position) {
  const FixedVec3 in_cells = position / MapCell::size();
  return GetCell(in_cells.x.AsInt(), in_cells.y.AsInt(), in_cells.z.AsInt());
}

MapCell* TzTerrain::GetTopCell(int32_t x, int32_t y) {
  const Grid& grid = TheGrid();
  const bool inside = x >= 0 && x < grid.size.x && y >= 0 && y < grid.size.y;
  return inside ? grid.tops[TopSlot(grid, x, y)] : nullptr;
}

MapCell* TzTerrain::GetTopCell(FixedVec2 position) {
  const auto [x, y] = IntPosition(position);
  return GetTopCell(x, y);
}

MapBorder* TzTerrain::GetBorder(int32_t x, int32_t y) {
  const auto& borders = TheGrid().border_by_id;
  const auto found = borders.find(CellXYtoId(x, y));
  return found == borders.end() ? nullptr : found->second;
}

MapBorder* TzTerrain::GetBorder(FixedVec2 position) {
  const auto [x, y] = IntPosition(position);
  return GetBorder(x, y);
}

bool TzTerrain::HasType(const MapCell& cell, int32_t type) {
  return std::ranges::count(cell.types(), type) != 0;
}

bool TzTerrain::IsObstacle(const MapCell* cell) {
  return !cell || !cell->active || (cell->build && cell->build->height > 0);
}

bool TzTerrain::IsAstarCell(const MapCell* cell, bool avoid_cell) {
  if (!cell || !cell->active || (cell->build && cell->build->height != 0)) return false;
  return !avoid_cell || cell->suggest_astar;
}

FixedNum TzTerrain::GetCellHeight(const MapCell& cell, FixedVec2 position) {
  return GetRawCellHeight(cell, position) + (cell.build ? cell.build->height : 0);
}

FixedNum TzTerrain::GetRawCellHeight(const MapCell& cell, FixedVec2 position) {
  const FixedNum edge = MapCell::size();
  return edge * cell.z + (IsSlop(cell) ? SlopeRise(cell, position) : edge);
}

void TzTerrain::RemoveColumn(int32_t x, int32_t y) {
  MapColumn* const column = SlotAt(x, y);
  if (!column) return;
  set_cell_count(base::WrapSub(cell_count(), column->count()));
  *column = MapColumn(x, y);
  TheGrid().tops[TopSlot(TheGrid(), x, y)] = nullptr;
}

void TzTerrain::RemoveColumnList(const std::vector<int32_t>& x, const std::vector<int32_t>& y) {
  if (y.size() < x.size()) base::Throw("{} x coordinates, but only {} y", x.size(), y.size());
  for (size_t i = 0; i < x.size(); ++i) RemoveColumn(x[i], y[i]);
}

int32_t TzTerrain::CellXYZtoId(int32_t x, int32_t y, int32_t z) {
  const int32_t row = base::WrapAdd(y, base::WrapMul(z, size().y));
  return base::WrapAdd(x, base::WrapMul(row, size().x));
}

}  // namespace tz
