#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "fixed/fixed_vec2.h"

namespace tz {

// For a slope, its low edge: Left and Back are the edges at the cell's own x and y.
enum class MapCellSide : uint8_t { None, Left, Right, Front, Back, Top, Down };
ENUM_NAMES(MapCellSide, None, Left, Right, Front, Back, Top, Down);

// The type ids of a cell that the world acts on.
struct MapCellType {
  enum : int32_t { Normal = 1, Slop = 100, UnWalkable = 101 };
};

// Type ids that only the game's content gives a meaning.
struct MapElementType {
  enum : int32_t { walkable = 1, barrier = 2, safe = 5, camera = 100, block = 101, action = 102 };
};

class MapBuild;

// One cube of the terrain, its flat top at (z + 1) × size. Always held by shared_ptr.
// What a move reads of a cell goes through setters, which keep the terrain's summary of its top
// cells true.
class MapCell : public std::enable_shared_from_this<MapCell> {
 public:
  MapCell(int32_t x, int32_t y, int32_t z) : x_(x), y_(y), z_(z) {}

  // Cells of a map lie side by side, each starting a cache line.
  static std::shared_ptr<MapCell> Make(int32_t x, int32_t y, int32_t z);
  // What the cells that Make made take, in the blocks they lie in: a block goes once its last
  // cell has gone.
  static size_t bytes_in_blocks();

  // The edge length of every cell; 0 without a terrain.
  static FixedNum size();
  static void set_size(FixedNum size);

  // In columns, on the plane.
  static FixedNum SqrDistance(const MapCell& a, const MapCell& b);
  static FixedNum Distance(const MapCell& a, const MapCell& b);

  // Its corner on the plane.
  FixedVec2 position() const { return FixedVec2(x_, y_) * size(); }
  // Its level, with its building's height counted as levels.
  FixedNum buildz() const;
  std::string ToString() const;

  // Scripts may move a cell; it stays in the column it was placed in all the same.
  int32_t x() const { return x_; }
  void set_x(int32_t x);
  int32_t y() const { return y_; }
  void set_y(int32_t y);
  int32_t z() const { return z_; }
  void set_z(int32_t z);
  // The low edge, for a slope.
  MapCellSide header() const { return header_; }
  void set_header(MapCellSide header);
  // Can be walked on.
  bool active() const { return active_; }
  void set_active(bool active);

  const std::shared_ptr<MapBuild>& build() const { return build_; }
  void set_build(std::shared_ptr<MapBuild> build);
  // Replaces its building with a blank one.
  MapBuild& NewBuild();

  // MapCellType ids and the game's own.
  const std::vector<int32_t>& types() const { return types_; }
  void set_types(std::vector<int32_t> types);
  bool is_slope() const { return is_slope_; }

  bool suggest_astar = true;
  int32_t model = 0;

 private:
  friend class MapBuild;

  // Tells the terrain that what a move reads of the cell may have changed.
  void Changed() const;

  int32_t x_;
  int32_t y_;
  int32_t z_;
  MapCellSide header_ = MapCellSide::None;
  bool active_ = false;
  bool is_slope_ = false;
  std::shared_ptr<MapBuild> build_;
  std::vector<int32_t> types_;
};

// A building on a cell.
class MapBuild {
 public:
  std::shared_ptr<MapCell> parent() const { return parent_.lock(); }
  void set_parent(const std::shared_ptr<MapCell>& parent);
  bool stands_on(const MapCell& cell) const { return parent().get() == &cell; }

  // Each is an error for a building that stands on no cell.
  int32_t x() const { return Ground().x(); }
  int32_t y() const { return Ground().y(); }
  int32_t z() const;
  FixedVec2 position() const { return Ground().position(); }

  FixedNum size() const { return MapCell::size(); }

  // World units for the surface, levels for blocking.
  int32_t height() const { return height_; }
  void set_height(int32_t height);

  MapCellSide header = MapCellSide::None;
  int32_t model = 0;
  std::vector<int32_t> types;

 private:
  const MapCell& Ground() const;

  int32_t height_ = 0;
  std::weak_ptr<MapCell> parent_;
};

using MapCellList = std::vector<std::shared_ptr<MapCell>>;

}  // namespace tz
