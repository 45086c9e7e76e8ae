/*
 * Carries out what scripts ask of sprites: it turns uids and thousandths into objects and
 * fixed-point values, acts on the object manager, terrain or zones, and writes results back
 * through reference arguments. The helpers at the top share the lookups and their null handling.
 * The one state kept between calls, besides the constant empty list, is the map that new sprites
 * go on, which must be set before the first CreateSprite. Whatever finds no sprite or cell ends
 * quietly and leaves the reference arguments as they were.
 */
#include "battle/world/adapters/sprite_control_adapt.h"

#include "base/error.h"
#include "base/process_state.h"
#include "battle/world/adapters/battle_scene_adapt.h"
#include "battle/world/battle_setup.h"
#include "battle/world/objects/sprite_lift_logic.h"
#include "battle/world/objects/tz_object_manager.h"
#include "battle/world/terrain/a_star.h"
#include "battle/world/terrain/map_zone.h"
#include "battle/world/terrain/tz_terrain.h"
#include "core/utils/fixed_extensions.h"
#include "engine/device/console.h"

namespace tz {
namespace {

// A type of its own gives the map its own entry in ProcessState. The shared pointer keeps the map
// alive for as long as it is set here.
struct SpawnTarget {
  std::shared_ptr<TzMapObj> map;
};

// Null for an unknown uid, so test the result before using it.
std::shared_ptr<TzSpriteObj> FindSprite(int32_t id) {
  return TzObjectManager::Instance().GetTzObj<TzSpriteObj>(id);
}

const MapCell* CellOfSprite(int32_t id) {
  const auto sprite = FindSprite(id);
  return sprite ? sprite->cell() : nullptr;
}

const MapCell* CellUnder(int32_t pos_x, int32_t pos_y) {
  return TzTerrain::GetTopCell(FixedVec2::FromLua(pos_x, pos_y));
}

// Without a cell the outputs keep what the caller put in them, so a caller that must notice the
// miss has to preset them.
void Report(const MapCell* cell, int32_t& x, int32_t& y, int32_t& z) {
  if (!cell) return;
  x = cell->x();
  y = cell->y();
  z = cell->z();
}

// The ids are copied, so the list a script holds does not change when sprites later enter or leave
// the zone. A zone without sprites answers a fresh empty list, which is not the same pointer as
// empty_list().
SpriteControlAdapt::SpriteIds SpritesInZoneOf(const MapCell* cell) {
  const MapZone* const zone = MapZone::GetZone(cell);
  if (!zone) return SpriteControlAdapt::empty_list();
  const MapZone::SpriteIds ids = zone->sprite_ids();
  return std::make_shared<const std::vector<int32_t>>(ids.begin(), ids.end());
}

}  // namespace

std::shared_ptr<TzMapObj> SpriteControlAdapt::map_obj() {
  return base::ProcessState<SpawnTarget>::Get().map;
}

// Replaces the previous map; null clears it, and CreateSprite then throws.
void SpriteControlAdapt::set_map_obj(std::shared_ptr<TzMapObj> map) {
  base::ProcessState<SpawnTarget>::Get().map = std::move(map);
}

int32_t SpriteControlAdapt::CreateSprite(int32_t sprite_type, int32_t pos_x, int32_t pos_y,
                                         int32_t header_x, int32_t header_y, int32_t height,
                                         int32_t radius, int32_t weight, int32_t& cell_x,
                                         int32_t& cell_y, int32_t& cell_z) {
  // Checked before anything is spawned, so the error leaves no registered sprite without a map.
  const std::shared_ptr<TzMapObj> map = map_obj();
  if (!map) base::Throw("there is no map to put a sprite on: call InitMapData first");
  const auto sprite = SpawnSprite(*map, {.type = sprite_type,
                                         .position = FixedVec2::FromLua(pos_x, pos_y),
                                         .header = FixedVec2::FromLua(header_x, header_y),
                                         .height = FixedNum::FromLua(height),
                                         .radius = FixedNum::FromLua(radius),
                                         .weight = FixedNum::FromLua(weight)});
  // Read after the spawn, so this is the cell the sprite really got; without one the three outputs
  // stay untouched.
  Report(sprite->cell(), cell_x, cell_y, cell_z);
  return sprite->uid();
}

void SpriteControlAdapt::RemoveSprite(int32_t id) {
  if (const auto sprite = FindSprite(id)) TzObjectManager::Instance().RemoveTzObject(*sprite);
}

int32_t SpriteControlAdapt::MoveSprite(int32_t id, int32_t speed_x, int32_t speed_y,
                                       int32_t header_x, int32_t header_y, bool block_move,
                                       int32_t& pos_x, int32_t& pos_y, int32_t& height) {
  const auto sprite = FindSprite(id);
  // An unknown uid also answers kMoved, with position and height unwritten, so the result alone
  // does not prove that a sprite exists.
  if (!sprite) return kMoved;
  // The heading and the block flag are set before the move, and they stay set when the move is
  // refused.
  sprite->set_header(FixedVec2::FromLua(header_x, header_y));
  sprite->set_block_move(block_move);
  // Speed is per second, so it is scaled by the logic interval: 3000 is 3 units a second, and with
  // an interval of 0.05 s the step is about 0.15.
  const FixedVec2 step = FixedVec2::FromLua(speed_x, speed_y) * BattleSceneAdapt::logic_interval();
  const bool moved = sprite->SetPosition(sprite->position() + step, true);
  // Reported from the sprite, not from the requested step, so a script also learns where the
  // sprite stands after a refused or altered move.
  FixedExtensions::ToLua(sprite->position(), pos_x, pos_y);
  height = sprite->height().ToLua();
  return moved ? kMoved : kRefused;
}

void SpriteControlAdapt::MoveSpriteToCell(int32_t id, int32_t cell_x, int32_t cell_y,
                                          int32_t cell_z) {
  const auto sprite = FindSprite(id);
  const MapCell* const cell = TzTerrain::GetCell(cell_x, cell_y, cell_z);
  // Half a cell on both axes aims at the middle: with cells 1 wide, a cell position of (2, 3)
  // becomes (2.5, 3.5). The level only selects the cell; the target itself is flat.
  const FixedNum half = MapCell::size() / 2;
  if (sprite && cell) sprite->MoveToPosition(cell->position() + FixedVec2(half, half));
}

void SpriteControlAdapt::MoveSpriteToPos(int32_t id, int32_t pos_x, int32_t pos_y) {
  if (const auto sprite = FindSprite(id)) sprite->MoveToPosition(FixedVec2::FromLua(pos_x, pos_y));
}

// The lookup is the whole effect: the sprite does not change, but the uid of the map still raises
// the lookup's error.
void SpriteControlAdapt::IdleSprite(int32_t id) { FindSprite(id); }

void SpriteControlAdapt::LiftSprite(int32_t id, int32_t duration_ms, float gravity) {
  const auto sprite = FindSprite(id);
  // Needs the lift logic, which SpawnSprite adds; a sprite without it is left alone. Gravity is a
  // plain float, unlike the thousandths used elsewhere, and the duration comes in milliseconds.
  if (const auto lift = sprite ? sprite->logic<SpriteLiftLogic>(LogicGroup::Appear) : nullptr) {
    lift->Lift(SecondsOf(duration_ms), FixedNum::FromFloat(gravity));
  }
}

// Relative to the present height: 500 raises the sprite by half a unit, -500 lowers it by as much.
void SpriteControlAdapt::AdjustSpriteHeight(int32_t id, int32_t change) {
  if (const auto sprite = FindSprite(id)) {
    sprite->set_height(sprite->height() + FixedNum::FromLua(change));
  }
}

void SpriteControlAdapt::SetHeader(int32_t id, int32_t header_x, int32_t header_y) {
  if (const auto sprite = FindSprite(id))
    sprite->set_header(FixedVec2::FromLua(header_x, header_y));
}

void SpriteControlAdapt::UpdateSurface(int32_t id) {
  if (const auto sprite = FindSprite(id)) sprite->UpdateSurface();
}

void SpriteControlAdapt::SetTarget(int32_t id, int32_t target_x, int32_t target_y) {
  const auto sprite = FindSprite(id);
  if (!sprite) return;
  const MapCell* const end = CellUnder(target_x, target_y);
  // Searched only when the sprite stands on a cell and the target has one; otherwise it counts as
  // no path, and the log line ends in "none". The sprite is not moved.
  const auto path =
      sprite->cell() && end ? AStar::ConstructPath(*sprite->cell(), *end, false) : std::nullopt;
  std::string line = fmt::format("path of sprite {}:{}", id, path ? "" : " none");
  for (const TzVector2 step : path.value_or(AStar::Path())) line += " " + step.ToString();
  engine::Console::Log(line);
}

void SpriteControlAdapt::GetSpritePosition(int32_t id, int32_t& x, int32_t& y) {
  if (const auto sprite = FindSprite(id)) FixedExtensions::ToLua(sprite->position(), x, y);
}

void SpriteControlAdapt::GetSpriteCell(int32_t id, int32_t& x, int32_t& y, int32_t& z) {
  Report(CellOfSprite(id), x, y, z);
}

SpriteControlAdapt::SpriteIds SpriteControlAdapt::GetZoneSprites(int32_t id) {
  return SpritesInZoneOf(CellOfSprite(id));
}

SpriteControlAdapt::SpriteIds SpriteControlAdapt::GetZoneSpritesByCell(int32_t cell_x,
                                                                       int32_t cell_y,
                                                                       int32_t cell_z) {
  return SpritesInZoneOf(TzTerrain::GetCell(cell_x, cell_y, cell_z));
}

// Never changed, and so shared by every battle and interpreter.
const SpriteControlAdapt::SpriteIds& SpriteControlAdapt::empty_list() {
  // Built once on first use; every later call returns the same pointer, which is what makes
  // comparing with it meaningful.
  static const SpriteIds empty = std::make_shared<const std::vector<int32_t>>();
  return empty;
}

void SpriteControlAdapt::PositionToCell(int32_t pos_x, int32_t pos_y, int32_t& cell_x,
                                        int32_t& cell_y, int32_t& cell_z) {
  Report(CellUnder(pos_x, pos_y), cell_x, cell_y, cell_z);
}

// Tells a position without a cell apart from one with a cell, which PositionToCell does not signal
// by itself.
bool SpriteControlAdapt::HasCell(int32_t pos_x, int32_t pos_y) {
  return CellUnder(pos_x, pos_y) != nullptr;
}

int32_t SpriteControlAdapt::GetTopCell(int32_t cell_x, int32_t cell_y) {
  const MapCell* const cell = TzTerrain::GetTopCell(cell_x, cell_y);
  return cell ? cell->z() : 0;
}

void SpriteControlAdapt::SetBuildHeight(int32_t cell_x, int32_t cell_y, int32_t cell_z,
                                        int32_t height) {
  // The level picks the exact cell, so a building below the top of its column can be reached too.
  const MapCell* const cell = TzTerrain::GetCell(cell_x, cell_y, cell_z);
  if (cell && cell->build()) cell->build()->set_height(height);
}

}  // namespace tz
