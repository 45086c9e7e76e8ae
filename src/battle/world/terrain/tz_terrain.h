#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/world/terrain/map_border.h"
#include "battle/world/terrain/map_column.h"
#include "battle/world/terrain/tz_vector.h"
#include "fixed/fixed_vec3.h"

namespace tz {

// What a move reads of a cell: its place, its level, its building's height (0 without one), its
// slope and whether it can be walked on.
struct CellShape {
  // The MapCellSide of a slope lies in the high bits.
  enum Bits : uint8_t { kActive = 1, kSlope = 2, kHeaderShift = 4 };

  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
  int32_t build_height = 0;
  uint8_t bits = 0;

  static CellShape Of(const MapCell& cell);
  static uint8_t BitsOf(const MapCell& cell);

  bool active() const { return (bits & kActive) != 0; }
  bool slope() const { return (bits & kSlope) != 0; }
  MapCellSide header() const { return static_cast<MapCellSide>(bits >> kHeaderShift); }
  FixedVec2 position() const { return FixedVec2(x, y) * MapCell::size(); }
  // As MapCell::buildz.
  FixedNum buildz() const { return FixedNum(z) + build_height; }

  bool operator==(const CellShape&) const = default;
};

// What keeps the top cell that a sprite stands on alive, and nothing else. A hold is
// - empty: on no cell;
// - listed: on a cell that the grid owns, among the grid's holds, writing nothing of the cell so
//   that a large map's cells stay out of the caches;
// - owning: on a cell that the grid has let go of (a new map, a removed column), kept by it alone.
// Set makes it listed or empty; the grid makes a listed hold owning when it lets go of the cell.
class CellHold {
 public:
  CellHold() = default;
  CellHold(const CellHold&) = delete;
  CellHold& operator=(const CellHold&) = delete;
  ~CellHold() { Set(nullptr); }

  MapCell* get() const { return cell_; }
  // To a top cell that the grid has just answered, or to none. Answers the cell that an owning hold
  // kept: keep it while the old cell is still in use.
  std::shared_ptr<MapCell> Set(MapCell* cell);

 private:
  friend struct CellHolds;
  enum class State : uint8_t { kEmpty, kListed, kOwning };
  static constexpr size_t kUnlisted = SIZE_MAX;

  State state() const {
    if (!cell_) return State::kEmpty;
    return slot_ == kUnlisted ? State::kOwning : State::kListed;
  }

  MapCell* cell_ = nullptr;
  std::shared_ptr<MapCell> own_;  // while owning
  size_t slot_ = kUnlisted;       // among the grid's holds, while listed
};

// The grid of the current battle. Queries answer null where nothing stands; the pointers they
// answer last until the terrain next changes (shared_from_this or a CellHold keeps a cell longer).
class TzTerrain {
 public:
  static constexpr int64_t kMaxColumns = 2048 * 2048;

  // A cell that cannot be placed is skipped with an error line. A cell size of 0 or less, or a
  // grid of a negative or too large size, is an error that leaves the terrain empty.
  static void Initialize(const MapCellList& cells, int32_t x_count, int32_t y_count,
                         FixedNum cell_size, const FixedVec3& offset);
  static void Destroy();

  static TzVector2 size();  // in columns
  // The smallest and the largest x and y of the cells that were placed.
  static TzVector2 start_cell();
  static TzVector2 end_cell();
  // The cells handed to Initialize, placed or not, less those of removed columns.
  static int32_t cell_count();
  static void set_cell_count(int32_t count);
  // Where the map stands in the scene; the simulation never reads it.
  static FixedVec3 offset();
  static void set_offset(const FixedVec3& offset);
  static const MapBorderList& border_list();
  // Indexed by CellXYtoId; a column without cells is an empty position.
  static const std::vector<MapColumn>& column_list();

  // The grid position under a point of the plane.
  static TzVector2 IntPosition(FixedVec2 position);
  static bool IsValid(int32_t x, int32_t y);
  static bool IsValid(FixedVec2 position);
  static bool CanPlace(const MapCell& cell) { return IsValid(cell.x(), cell.y()) && cell.z() >= 0; }

  static const MapColumn* GetCells(int32_t x, int32_t y);
  static MapCell* GetCell(int32_t x, int32_t y, int32_t z);
  static MapCell* GetCell(const FixedVec3& position);
  static MapCell* GetTopCell(int32_t x, int32_t y);
  static MapCell* GetTopCell(FixedVec2 position);
  // Of the top cell, from a summary of every column that the caches hold where the cells do not.
  static std::optional<CellShape> GetTopShape(int32_t x, int32_t y);
  static std::optional<CellShape> GetTopShape(FixedVec2 position);
  // Of a cell, without reading it where it is the top cell of the column at `at`.
  static CellShape ShapeOf(const MapCell& cell, TzVector2 at);
  // The top cell and its shape together; no shape without a cell.
  struct Top {
    MapCell* cell = nullptr;
    CellShape shape;
  };
  static Top GetTop(int32_t x, int32_t y);
  // Brings the summary of the column at `at` up to date, where the cell is its top cell. Nothing
  // else that a cell does reaches a column's summary.
  static void Refresh(const MapCell& cell, TzVector2 at);
  // While one lasts, the cells that the grid lets go of last too, so that those who hear of a
  // sprite's change of cell can read both cells whatever they do to the terrain.
  class KeepCells {
   public:
    KeepCells();
    KeepCells(const KeepCells&) = delete;
    KeepCells& operator=(const KeepCells&) = delete;
    ~KeepCells();
  };
  // Goes by CellXYtoId alone, so an x beyond the grid finds a border of a neighbouring row.
  static MapBorder* GetBorder(int32_t x, int32_t y);
  static MapBorder* GetBorder(FixedVec2 position);

  static bool HasType(const MapCell& cell, int32_t type);
  static bool IsSlop(const MapCell& cell) { return cell.is_slope(); }
  static bool IsWalkable(const MapCell& cell) { return !HasType(cell, MapCellType::UnWalkable); }
  static bool IsObstacle(const MapCell* cell);
  static bool IsObstacle(FixedVec2 position) { return IsObstacle(GetTopCell(position)); }
  static bool IsAstarCell(const MapCell* cell, bool avoid_cell);

  // The surface at a point over the cell, with and without its building.
  static FixedNum GetCellHeight(const MapCell& cell, FixedVec2 position) {
    return GetCellHeight(CellShape::Of(cell), position);
  }
  static FixedNum GetRawCellHeight(const MapCell& cell, FixedVec2 position) {
    return GetRawCellHeight(CellShape::Of(cell), position);
  }
  static FixedNum GetCellHeight(const CellShape& cell, FixedVec2 position);
  static FixedNum GetRawCellHeight(const CellShape& cell, FixedVec2 position);

  // Lowers the cell count and leaves no border behind. Positions outside the grid are ignored.
  static void RemoveColumn(int32_t x, int32_t y);
  // Fewer y than x is an error, and then nothing is removed.
  static void RemoveColumnList(const std::vector<int32_t>& x, const std::vector<int32_t>& y);

  static int32_t CellXYtoId(int32_t x, int32_t y) { return CellXYZtoId(x, y, 0); }
  static int32_t CellXYZtoId(int32_t x, int32_t y, int32_t z);
};

}  // namespace tz
