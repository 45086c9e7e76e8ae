#pragma once

#include <array>

#include "battle/world/objects/basic_obj_logic.h"
#include "battle/world/objects/map_barrier.h"
#include "battle/world/terrain/map_cell.h"
#include "battle/world/terrain/tz_vector.h"

namespace tz {

// The barrier that keeps sprites on the terrain. A step into a wall becomes a slide along one axis;
// a step onto a border, up a full level or off the ground is refused. Heights pass unchanged.
class TerrainCellsLogic final : public BasicObjLogic, public IMapBarrier {
 public:
  TerrainCellsLogic() : BasicObjLogic(LogicGroup::TerrianBarrier) {}

  bool CheckAdjustByBarrier(TzSpriteObj& sprite, FixedVec2 from, FixedVec2& step) override;
  bool CheckAdjustByBarrier(TzSpriteObj&, FixedNum, FixedNum&) override { return true; }
  bool CheckPositionByBarrier(TzSpriteObj& sprite, FixedVec2 from, FixedVec2 step) override;
  bool CheckPositionByBarrier(TzSpriteObj&, FixedNum, FixedNum) override { return false; }

  // Whether `to` is missing, inactive, or a level or more above `from`.
  static bool IsBlock(const MapCell& from, const MapCell* to);

  // Left, right, up and down on the map plane, in this order.
  static constexpr std::array<FixedVec2, 4> fourVectors = {{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
  // The sine and cosine of 90° and of -90°, for Rotate.
  static FixedNum n90sin();
  static FixedNum n90cos();
  static FixedNum m90sin();
  static FixedNum m90cos();
  // Turns `v` anticlockwise by the angle of that sine and cosine.
  static FixedVec2 Rotate(FixedVec2 v, FixedNum sin, FixedNum cos);

  // Whether the move enters the cell across its low side.
  static bool CanStepToSlop(const MapCell& cell, FixedVec2 from, FixedVec2 to);
  // The first edge the move crosses, of Left, Front, Right and Back.
  static MapCellSide GetIntersetSide(const MapCell& cell, FixedVec2 from, FixedVec2 to);
  // Segments on one line count as crossing, whether or not they overlap.
  static bool IsIntersection(FixedVec2 a_start, FixedVec2 a_end, FixedVec2 b_start,
                             FixedVec2 b_end);
  static bool IsApproximately(FixedNum a, FixedNum b,
                              FixedNum tolerance = FixedNum::FromFloat(0.001));

 private:
  // Where a step leads: the leading edge of the sprite's rim, and the grid positions under the
  // start, under the edge and under the step's end. Both passes of a move ask it of the same step,
  // so the last is kept.
  struct Lead {
    FixedVec2 from;
    FixedVec2 step;
    FixedNum radius;
    FixedNum cell_size;
    FixedVec2 probe;
    TzVector2 at_from;
    TzVector2 at_probe;
    TzVector2 at_target;
  };
  const Lead& LeadOf(const TzSpriteObj& sprite, FixedVec2 from, FixedVec2 step);

  Lead lead_;
  bool has_lead_ = false;
};

}  // namespace tz
