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
class MapCell : public std::enable_shared_from_this<MapCell> {
 public:
  MapCell(int32_t x, int32_t y, int32_t z) : x(x), y(y), z(z) {}

  // Starts a cache line, so that what a move reads of it, from the shared count to the building,
  // is a single line: a large map has more cells than the caches hold.
  static std::shared_ptr<MapCell> Make(int32_t x, int32_t y, int32_t z);

  // The edge length of every cell; 0 without a terrain.
  static FixedNum size();
  static void set_size(FixedNum size);

  // In columns, on the plane.
  static FixedNum SqrDistance(const MapCell& a, const MapCell& b);
  static FixedNum Distance(const MapCell& a, const MapCell& b);

  // Its corner on the plane.
  FixedVec2 position() const { return FixedVec2(x, y) * size(); }
  // Its level, with its building's height counted as levels.
  FixedNum buildz() const;
  std::string ToString() const;

  // Replaces its building with a blank one.
  MapBuild& NewBuild();

  // MapCellType ids and the game's own.
  const std::vector<int32_t>& types() const { return types_; }
  void set_types(std::vector<int32_t> types);
  bool is_slope() const { return is_slope_; }

  int32_t x;
  int32_t y;
  int32_t z;
  MapCellSide header = MapCellSide::None;
  bool active = false;  // can be walked on
  bool suggest_astar = true;

 private:
  // Every move asks, so it sits in the padding after the flags: with the control block that Make
  // puts first, what a move reads of a cell then spans the 64 bytes of one cache line.
  bool is_slope_ = false;

 public:
  std::shared_ptr<MapBuild> build;
  int32_t model = 0;

 private:
  std::vector<int32_t> types_;
};

// A building on a cell.
class MapBuild {
 public:
  std::shared_ptr<MapCell> parent() const { return parent_.lock(); }
  void set_parent(const std::shared_ptr<MapCell>& parent) { parent_ = parent; }

  // Each is an error for a building that stands on no cell.
  int32_t x() const { return Ground().x; }
  int32_t y() const { return Ground().y; }
  int32_t z() const;
  FixedVec2 position() const { return Ground().position(); }

  FixedNum size() const { return MapCell::size(); }

  MapCellSide header = MapCellSide::None;
  int32_t height = 0;  // world units for the surface, levels for blocking
  int32_t model = 0;
  std::vector<int32_t> types;

 private:
  const MapCell& Ground() const;

  std::weak_ptr<MapCell> parent_;
};

using MapCellList = std::vector<std::shared_ptr<MapCell>>;

}  // namespace tz
