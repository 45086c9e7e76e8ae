#pragma once

#include "battle/world/terrain/map_cell.h"

namespace tz {

// The cells stacked at one grid position. Empty levels take no room.
class MapColumn {
 public:
  MapColumn(int32_t x, int32_t y) : x_(x), y_(y) {}

  int32_t x() const { return x_; }
  int32_t y() const { return y_; }

  // Replaces the cell of the same level.
  void AddCell(std::shared_ptr<MapCell> cell);

  // Null for an empty level.
  MapCell* GetCell(int32_t z) const;
  // From the lowest to the highest; none is null.
  MapCellList GetCells() const;
  MapCell* top() const { return levels_.empty() ? nullptr : levels_.back().cell.get(); }
  // At any level, wherever a script has moved the cell since.
  bool Holds(const MapCell& cell) const;
  int32_t count() const { return static_cast<int32_t>(levels_.size()); }

 private:
  // A cell stays at the level it was added at, whatever a script writes to its z.
  struct Level {
    int32_t z;
    std::shared_ptr<MapCell> cell;
  };

  int32_t x_;
  int32_t y_;
  std::vector<Level> levels_;  // ascending
};

}  // namespace tz
