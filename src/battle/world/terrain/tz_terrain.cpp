#include "battle/world/terrain/tz_terrain.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "base/error.h"
#include "base/numbers.h"
#include "base/process_state.h"
#include "battle/world/world_host.h"

namespace tz {

// The grid's side of the holds: those listed on its cells, and the columns it has let go of while a
// KeepCells lasts.
struct CellHolds {
  static CellHolds& Get();

  CellHolds() = default;
  CellHolds(const CellHolds&) = delete;
  CellHolds& operator=(const CellHolds&) = delete;

  // An empty or owning hold becomes listed.
  void List(CellHold& hold) {
    hold.slot_ = listed.size();
    listed.push_back(&hold);
  }
  // A listed hold leaves the list, to become empty or owning.
  void Unlist(CellHold& hold) {
    CellHold* const last = listed.back();
    listed[hold.slot_] = last;
    last->slot_ = hold.slot_;
    listed.pop_back();
    hold.slot_ = CellHold::kUnlisted;
  }

  // The grid drops columns only through these: each listed hold on one of their cells becomes
  // owning first. The columns go now, or when the last KeepCells ends.
  void DropAll(std::vector<MapColumn> columns) {
    LetGo([](const MapCell&) { return true; });
    Keep(std::move(columns));
  }
  void Drop(MapColumn column) {
    LetGo([&](const MapCell& cell) { return column.Holds(cell); });
    std::vector<MapColumn> columns;
    columns.push_back(std::move(column));
    Keep(std::move(columns));
  }

  void StartKeeping() { ++keeping; }
  void StopKeeping() {
    if (--keeping == 0) kept.clear();
  }

 private:
  // Each listed hold on a cell that `leaving` picks becomes owning.
  template <class Leaving>
  void LetGo(Leaving leaving) {
    for (size_t i = 0; i < listed.size();) {
      CellHold& hold = *listed[i];
      if (!leaving(*hold.cell_)) {
        ++i;
        continue;
      }
      hold.own_ = hold.cell_->shared_from_this();
      Unlist(hold);
    }
  }

  void Keep(std::vector<MapColumn> columns) {
    if (keeping > 0) kept.push_back(std::move(columns));
  }

  std::vector<CellHold*> listed;  // each knows its slot
  int keeping = 0;                // KeepCells that last
  std::vector<std::vector<MapColumn>> kept;
};

std::shared_ptr<MapCell> CellHold::Set(MapCell* cell) {
  const State from = state();
  std::shared_ptr<MapCell> was = std::move(own_);
  if (cell && from != State::kListed) CellHolds::Get().List(*this);
  if (!cell && from == State::kListed) CellHolds::Get().Unlist(*this);
  cell_ = cell;
  return was;
}

TzTerrain::KeepCells::KeepCells() { CellHolds::Get().StartKeeping(); }

TzTerrain::KeepCells::~KeepCells() { CellHolds::Get().StopKeeping(); }

namespace {

// What a move reads of a top cell, in 4 bytes: a large map has more cells than the caches hold.
struct Summary {
  // Beside those of CellShape.
  enum Bits : uint8_t {
    kTop = 4,       // the column has cells
    kReadCell = 8,  // the rest does not tell the top cell; read it
  };

  int16_t z = 0;
  int8_t build_height = 0;
  uint8_t bits = 0;

  // For the top cell of the column at x and y.
  static Summary Of(const MapCell* top, int32_t x, int32_t y) {
    if (!top) return {};
    const std::shared_ptr<MapBuild>& build = top->build();
    const int32_t height = build ? build->height() : 0;
    // A building's height reaches the summary only through the cell it stands on.
    const bool plain = top->x() == x && top->y() == y &&
                       top->z() == static_cast<int16_t>(top->z()) &&
                       height == static_cast<int8_t>(height) && (!build || build->stands_on(*top));
    if (!plain) return {.bits = kTop | kReadCell};
    return {.z = static_cast<int16_t>(top->z()),
            .build_height = static_cast<int8_t>(height),
            .bits = static_cast<uint8_t>(kTop | CellShape::BitsOf(*top))};
  }

  bool reads_cell() const { return (bits & kReadCell) != 0; }
  CellShape shape(int32_t x, int32_t y) const {
    return {.x = x,
            .y = y,
            .z = z,
            .build_height = build_height,
            .bits = static_cast<uint8_t>(bits & ~kTop)};
  }
};

struct Grid {
  TzVector2 size;
  TzVector2 start;
  TzVector2 end;
  int32_t cell_count = 0;
  bool placed_any = false;
  FixedVec3 offset;
  std::vector<MapColumn> columns;  // row by row; one without cells is an empty position
  // The top cells and their summaries, packed because every move reads them, in the order of
  // TopSlot.
  std::vector<MapCell*> tops;
  std::vector<Summary> summaries;
  size_t tile_columns = 0;  // tiles of tops across the grid
  MapBorderList borders;
  std::unordered_map<int32_t, MapBorder*> border_by_id;
};

struct Terrain {
  // A sprite may outlive the terrain, and its hold then takes its cell over.
  ~Terrain() { holds.DropAll(std::move(grid.columns)); }

  Grid grid;
  CellHolds holds;
};

Terrain& TheTerrain() { return base::ProcessState<Terrain>::Get(); }
Grid& TheGrid() { return TheTerrain().grid; }

}  // namespace

CellHolds& CellHolds::Get() { return TheTerrain().holds; }

namespace {

// The tops lie in tiles of 32 by 16 columns, a page of memory each, made of cache lines of 4 by 2
// columns: a sprite crossing into the next row then mostly stays in the lines and pages it reads.
constexpr size_t kTileWidth = 32;
constexpr size_t kTileLength = 16;

// For a position within the grid. A grid too narrow or too short for tiles goes row by row.
[[gnu::always_inline]] inline size_t TopSlot(const Grid& grid, int32_t x, int32_t y) {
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
  const TzVector2 at{cell->x(), cell->y()};
  if (!std::exchange(grid.placed_any, true)) grid.start = grid.end = at;
  grid.start = {std::min(grid.start.x, at.x), std::min(grid.start.y, at.y)};
  grid.end = {std::max(grid.end.x, at.x), std::max(grid.end.y, at.y)};
  SlotAt(cell->x(), cell->y())->AddCell(cell);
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
FixedNum SlopeRise(const CellShape& cell, FixedVec2 position) {
  const FixedVec2 inside = position - cell.position();
  switch (cell.header()) {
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

// Kept out of the moves' own code, which seldom needs it.
[[gnu::noinline]] CellShape CellShape::Of(const MapCell& cell) {
  const std::shared_ptr<MapBuild>& build = cell.build();
  return {.x = cell.x(),
          .y = cell.y(),
          .z = cell.z(),
          .build_height = build ? build->height() : 0,
          .bits = BitsOf(cell)};
}

uint8_t CellShape::BitsOf(const MapCell& cell) {
  return static_cast<uint8_t>((cell.active() ? kActive : 0) | (cell.is_slope() ? kSlope : 0) |
                              static_cast<uint8_t>(cell.header()) << kHeaderShift);
}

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
  std::vector<MapColumn>& columns = grid.columns;
  columns.reserve(static_cast<size_t>(x_count * y_count));
  for (int32_t y = 0; y < y_count; ++y) {
    for (int32_t x = 0; x < x_count; ++x) columns.emplace_back(x, y);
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
  const size_t slots =
      tiled ? grid.tile_columns * tile_rows * kTileWidth * kTileLength : columns.size();
  grid.tops.resize(slots);
  grid.summaries.resize(slots);
  for (const MapColumn& column : columns) {
    const size_t slot = TopSlot(grid, column.x(), column.y());
    grid.tops[slot] = column.top();
    grid.summaries[slot] = Summary::Of(column.top(), column.x(), column.y());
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
  Grid& grid = TheGrid();
  CellHolds::Get().DropAll(std::exchange(grid.columns, {}));
  grid = {};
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

namespace {

// For a slot that holds a cell.
[[gnu::always_inline]] inline CellShape ShapeAt(const Grid& grid, size_t slot, int32_t x,
                                                int32_t y) {
  const Summary summary = grid.summaries[slot];
  return summary.reads_cell() ? CellShape::Of(*grid.tops[slot]) : summary.shape(x, y);
}

}  // namespace

std::optional<CellShape> TzTerrain::GetTopShape(int32_t x, int32_t y) {
  const Grid& grid = TheGrid();
  if (x < 0 || x >= grid.size.x || y < 0 || y >= grid.size.y) return std::nullopt;
  const size_t slot = TopSlot(grid, x, y);
  if (grid.summaries[slot].bits == 0) return std::nullopt;
  return ShapeAt(grid, slot, x, y);
}

TzTerrain::Top TzTerrain::GetTop(int32_t x, int32_t y) {
  const Grid& grid = TheGrid();
  if (x < 0 || x >= grid.size.x || y < 0 || y >= grid.size.y) return {};
  const size_t slot = TopSlot(grid, x, y);
  MapCell* const cell = grid.tops[slot];
  return cell ? Top{cell, ShapeAt(grid, slot, x, y)} : Top{};
}

std::optional<CellShape> TzTerrain::GetTopShape(FixedVec2 position) {
  const auto [x, y] = IntPosition(position);
  return GetTopShape(x, y);
}

CellShape TzTerrain::ShapeOf(const MapCell& cell, TzVector2 at) {
  const Grid& grid = TheGrid();
  const auto [x, y] = at;
  if (x >= 0 && x < grid.size.x && y >= 0 && y < grid.size.y) {
    const size_t slot = TopSlot(grid, x, y);
    const Summary summary = grid.summaries[slot];
    if (grid.tops[slot] == &cell && !summary.reads_cell()) return summary.shape(x, y);
  }
  return CellShape::Of(cell);
}

void TzTerrain::Refresh(const MapCell& cell, TzVector2 at) {
  // Cells are made and changed before there is a grid, and Initialize sums up the columns once
  // they are all placed.
  Terrain* const terrain = base::ProcessState<Terrain>::IfCreated();
  Grid* const grid = terrain ? &terrain->grid : nullptr;
  const auto [x, y] = at;
  if (!grid || grid->summaries.empty() || x < 0 || x >= grid->size.x || y < 0 ||
      y >= grid->size.y) {
    return;
  }
  const size_t slot = TopSlot(*grid, x, y);
  if (grid->tops[slot] == &cell) grid->summaries[slot] = Summary::Of(&cell, x, y);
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
  return !cell || !cell->active() || (cell->build() && cell->build()->height() > 0);
}

bool TzTerrain::IsAstarCell(const MapCell* cell, bool avoid_cell) {
  if (!cell || !cell->active() || (cell->build() && cell->build()->height() != 0)) return false;
  return !avoid_cell || cell->suggest_astar;
}

FixedNum TzTerrain::GetCellHeight(const CellShape& cell, FixedVec2 position) {
  return GetRawCellHeight(cell, position) + cell.build_height;
}

FixedNum TzTerrain::GetRawCellHeight(const CellShape& cell, FixedVec2 position) {
  const FixedNum edge = MapCell::size();
  return edge * cell.z + (cell.slope() ? SlopeRise(cell, position) : edge);
}

void TzTerrain::RemoveColumn(int32_t x, int32_t y) {
  MapColumn* const column = SlotAt(x, y);
  if (!column) return;
  set_cell_count(base::WrapSub(cell_count(), column->count()));
  Grid& grid = TheGrid();
  MapColumn gone = std::exchange(*column, MapColumn(x, y));
  if (gone.top()) CellHolds::Get().Drop(std::move(gone));
  const size_t slot = TopSlot(grid, x, y);
  grid.tops[slot] = nullptr;
  grid.summaries[slot] = {};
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
