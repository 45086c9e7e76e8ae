/*
 * Judges a sprite's planned step against the terrain: it lets the step through, turns it into a
 * slide or refuses it. Both barrier checks start from LeadOf, which finds the grid positions under
 * the start, the leading rim and the step's end, then compare the top cells there.
 * CheckAdjustByBarrier answers false when it has rewritten the step, while CheckPositionByBarrier
 * answers true to refuse it. The remaining functions are stateless geometry for rotating vectors
 * and for finding which edge of a cell a move crosses.
 */
#include "battle/world/terrain/terrain_cells_logic.h"

#include <optional>

#include "battle/world/objects/tz_sprite_obj.h"
#include "battle/world/terrain/tz_terrain.h"
#include "fixed/fixed_math.h"

namespace tz {
namespace {

// Other sprites are never slid, and may leave the ground.
bool IsWalker(const TzSpriteObj& sprite) {
  return sprite.sprite_type() == 0 && !sprite.block_move();
}

// The point of the sprite's rim that leads in a unit direction.
FixedVec2 LeadingEdge(const TzSpriteObj& sprite, FixedVec2 from, FixedVec2 direction) {
  return from + direction * sprite.radius();
}

// Buildings count as height: from level 2 to a level 2 cell with a building of height 1 is 3 - 2 =
// 1, so higher. A drop of any depth is not.
bool IsLevelHigher(const CellShape& from, const CellShape& to) {
  return to.buildz() - from.buildz() >= 1;
}

bool IsBlocking(const CellShape& from, const std::optional<CellShape>& to) {
  return !to || !to->active() || IsLevelHigher(from, *to);
}

struct RightAngles {
  FixedNum n90sin = FixedMath::Sin(90 * FixedMath::kDeg2Rad);
  FixedNum n90cos = FixedMath::Cos(90 * FixedMath::kDeg2Rad);
  FixedNum m90sin = FixedMath::Sin(-90 * FixedMath::kDeg2Rad);
  FixedNum m90cos = FixedMath::Cos(-90 * FixedMath::kDeg2Rad);
};

// Made once, at first use; the same bits on every device.
const RightAngles& Angles() {
  static const RightAngles angles;
  return angles;
}

}  // namespace

FixedNum TerrainCellsLogic::n90sin() { return Angles().n90sin; }
FixedNum TerrainCellsLogic::n90cos() { return Angles().n90cos; }
FixedNum TerrainCellsLogic::m90sin() { return Angles().m90sin; }
FixedNum TerrainCellsLogic::m90cos() { return Angles().m90cos; }

// With sin 1 and cos 0, (1, 0) becomes (0, 1); with sin -1 it becomes (0, -1).
FixedVec2 TerrainCellsLogic::Rotate(FixedVec2 v, FixedNum sin, FixedNum cos) {
  return {cos * v.x - sin * v.y, sin * v.x + cos * v.y};
}

bool TerrainCellsLogic::IsBlock(const MapCell& from, const MapCell* to) {
  return IsBlocking(CellShape::Of(from), to ? std::optional(CellShape::Of(*to)) : std::nullopt);
}

const TerrainCellsLogic::Lead& TerrainCellsLogic::LeadOf(const TzSpriteObj& sprite, FixedVec2 from,
                                                         FixedVec2 step) {
  const FixedNum cell_size = MapCell::size();
  // Radius and cell size are part of the key because the probe and the grid positions depend on
  // them. Cells are not kept, so each check looks up the current terrain.
  if (has_lead_ && lead_.from == from && lead_.step == step && lead_.radius == sprite.radius() &&
      lead_.cell_size == cell_size) {
    return lead_;
  }
  // The probe lies one radius ahead however short the step is: from (2, 2) with radius 0.5, a step
  // of (0.1, 0) probes (2.5, 2) but ends at (2.1, 2).
  const FixedVec2 probe = LeadingEdge(sprite, from, step.normalized());
  lead_ = {.from = from,
           .step = step,
           .radius = sprite.radius(),
           .cell_size = cell_size,
           .probe = probe,
           .at_from = TzTerrain::IntPosition(from),
           .at_probe = TzTerrain::IntPosition(probe),
           .at_target = TzTerrain::IntPosition(from + step)};
  has_lead_ = true;
  return lead_;
}

bool TerrainCellsLogic::CheckAdjustByBarrier(TzSpriteObj& sprite, FixedVec2 from, FixedVec2& step) {
  if (!IsWalker(sprite)) return true;
  const Lead& lead = LeadOf(sprite, from, step);
  const std::optional<CellShape> from_cell = TzTerrain::GetTopShape(lead.at_from.x, lead.at_from.y);
  // Without a start cell there is no level to compare with, so the step stays as it is.
  if (!from_cell) return true;
  const auto is_blocked_at = [&from_cell](TzVector2 at) {
    return IsBlocking(*from_cell, TzTerrain::GetTopShape(at.x, at.y));
  };
  const auto is_blocked = [&from_cell](FixedVec2 point) {
    return IsBlocking(*from_cell, TzTerrain::GetTopShape(point));
  };
  // Both points matter: a short step ends behind the rim, a long one beyond it.
  if (!is_blocked_at(lead.at_probe) && !is_blocked_at(lead.at_target)) return true;

  // A step with no x slides toward -x, and the y side is not probed.
  FixedVec2 slide(step.x > 0 ? 1 : -1, 0);
  if (is_blocked(LeadingEdge(sprite, from, slide))) slide = {0, step.y > 0 ? 1 : -1};
  // The slide keeps the step's full length: (3, 4) becomes (5, 0), or (0, 5) when the x side is
  // blocked.
  step = slide * step.magnitude();
  return false;
}

bool TerrainCellsLogic::CheckPositionByBarrier(TzSpriteObj& sprite, FixedVec2 from,
                                               FixedVec2 step) {
  const Lead& lead = LeadOf(sprite, from, step);
  const FixedVec2 probe = lead.probe;
  const TzVector2 at_probe = lead.at_probe;
  const TzVector2 at_target = lead.at_target;
  // Borders stand on positions without cells, so they are tested first; the missing-cell branch
  // below would let some sprites pass.
  if (TzTerrain::GetBorder(at_probe.x, at_probe.y) ||
      TzTerrain::GetBorder(at_target.x, at_target.y)) {
    return true;
  }

  const TzVector2 at_from = lead.at_from;
  const std::optional<CellShape> from_cell = TzTerrain::GetTopShape(at_from.x, at_from.y);
  const std::optional<CellShape> probe_cell = TzTerrain::GetTopShape(at_probe.x, at_probe.y);
  const std::optional<CellShape> to_cell = TzTerrain::GetTopShape(at_target.x, at_target.y);
  if (!from_cell || !probe_cell || !to_cell || !probe_cell->active() || !to_cell->active()) {
    // Only a walker at height 0 is held back here.
    return IsWalker(sprite) && sprite.height() == 0;
  }
  // Where the cells exist and are active, height differences do not stop such a sprite.
  if (sprite.block_move()) return false;
  if (IsLevelHigher(*from_cell, *to_cell)) return true;
  // A column has one top cell.
  if (at_probe == at_from) return false;
  // Compares the surfaces under the rim and under the centre, slopes and buildings included. With
  // cell size 1, going from flat level 0 to flat level 1 rises 2 - 1 = 1 and is refused, even if
  // the step ends in its own cell.
  const FixedNum rise =
      TzTerrain::GetCellHeight(*probe_cell, probe) - TzTerrain::GetCellHeight(*from_cell, from);
  return rise >= MapCell::size();
}

bool TerrainCellsLogic::CanStepToSlop(const MapCell& cell, FixedVec2 from, FixedVec2 to) {
  return GetIntersetSide(cell, from, to) == cell.header();
}

MapCellSide TerrainCellsLogic::GetIntersetSide(const MapCell& cell, FixedVec2 from, FixedVec2 to) {
  const FixedVec2 back_left = cell.position();
  const FixedVec2 front_left = back_left + FixedVec2(0, MapCell::size());
  const FixedVec2 back_right = back_left + FixedVec2(MapCell::size(), 0);
  const FixedVec2 front_right(back_right.x, front_left.y);
  // A move across several edges gets the first in this order, whichever it meets first on its way.
  if (IsIntersection(from, to, back_left, front_left)) return MapCellSide::Left;
  if (IsIntersection(from, to, front_left, front_right)) return MapCellSide::Front;
  if (IsIntersection(from, to, front_right, back_right)) return MapCellSide::Right;
  if (IsIntersection(from, to, back_left, back_right)) return MapCellSide::Back;
  return MapCellSide::None;
}

bool TerrainCellsLogic::IsIntersection(FixedVec2 a_start, FixedVec2 a_end, FixedVec2 b_start,
                                       FixedVec2 b_end) {
  const FixedVec2 a = a_end - a_start;
  const FixedVec2 b = b_end - b_start;
  const FixedVec2 between = b_start - a_start;
  const FixedNum turn = FixedVec2::Cross(a, b);
  const FixedNum off_line = FixedVec2::Cross(between, a);
  // Parallel segments must be handled before the divisions by `turn`.
  if (IsApproximately(turn, 0)) return IsApproximately(off_line, 0);
  const FixedNum along_a = FixedVec2::Cross(between, b) / turn;
  const FixedNum along_b = off_line / turn;
  // Each value is the crossing's place along its segment, from 0 at the start to 1 at the end, so
  // touching an end point counts.
  return along_a >= 0 && along_a <= 1 && along_b >= 0 && along_b <= 1;
}

bool TerrainCellsLogic::IsApproximately(FixedNum a, FixedNum b, FixedNum tolerance) {
  return a - b >= -tolerance && a - b <= tolerance;
}

}  // namespace tz
