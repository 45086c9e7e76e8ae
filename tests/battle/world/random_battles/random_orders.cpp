// The orders of a random battle: what its scripts tell each sprite and the terrain in a frame.

#include <algorithm>

#include "base/error.h"
#include "battle/world/adapters/sprite_control_adapt.h"
#include "battle/world/adapters/terrian_control_adapt.h"
#include "battle/world/objects/sprite_jump_logic.h"
#include "battle/world/objects/tz_map_obj.h"
#include "battle/world/states/sprite_force_logic.h"
#include "battle/world/states/sprite_gravtiy_logic.h"
#include "battle/world/terrain/tz_terrain.h"
#include "core/utils/fixed_extensions.h"
#include "random_battle.h"

namespace tz {

using Sprites = SpriteControlAdapt;
using Terrain = TerrianControlAdapt;

// One roll out of 1000 picks at most one order, by the first branch that fits, and from 120 on the
// sprite just walks. The two branches that take the sprite away return before Walk, which needs a
// live fighter.
void RandomBattle::Order(Fighter& fighter) {
  const int32_t uid = fighter.uid;
  int32_t at_x = 0, at_y = 0;
  Sprites::GetSpritePosition(uid, at_x, at_y);
  const int32_t roll = random_.Range(0, 1000);
  if (roll < 30) {
    fighter.speed_x = random_.Range(-6000, 6001);
    fighter.speed_y = random_.Range(-6000, 6001);
    fighter.block_move = random_.Range(0, 20) == 0;
    // Walk would otherwise steer by the old path and overwrite the new speed.
    fighter.path.clear();
  } else if (roll < 40) {
    FindPath(fighter);
  } else if (roll < 45) {
    // Includes one cell beyond each edge: for a width of 10, x is -1 to 10.
    const int32_t x = random_.Range(-1, plan_.width + 1);
    const int32_t y = random_.Range(-1, plan_.length + 1);
    const int32_t z = random_.Range(-1, 5);
    Sprites::MoveSpriteToCell(uid, x, y, z);
  } else if (roll < 100 && !plan_.cells.empty() && !Sprites::HasCell(at_x, at_y)) {
    // Scripts bring back a sprite that has left the terrain.
    const MapCell& cell = *plan_.cells[random_.Range(0, static_cast<int32_t>(plan_.cells.size()))];
    // Takes rolls 45 to 99 from a sprite that stands on no cell. The orders below for those rolls,
    // removal among them, therefore reach only sprites on the terrain, unless the plan has no
    // cells.
    Sprites::MoveSpriteToCell(uid, cell.x(), cell.y(), cell.z());
  } else if (roll < 50) {
    int32_t x = 0, y = 0;
    FixedExtensions::ToLua(AnyPlace(), x, y);
    Sprites::MoveSpriteToPos(uid, x, y);
  } else if (roll < 60) {
    const int32_t duration = random_.Range(-100, 1500);
    const float gravity = static_cast<float>(random_.Range(-40000, 2000)) / 1000.f;
    Sprites::LiftSprite(uid, duration, gravity);
  } else if (roll < 67) {
    Sprites::AdjustSpriteHeight(uid, random_.Range(-3000, 3001));
  } else if (roll < 72) {
    const int32_t x = random_.Range(-1000, 1001);
    const int32_t y = random_.Range(-1000, 1001);
    Sprites::SetHeader(uid, x, y);
  } else if (roll < 75) {
    Sprites::UpdateSurface(uid);
  } else if (roll < 80) {
    // Removed at once for lookups, and from the map at the next step.
    Sprites::RemoveSprite(uid);
    Note("removal");
    // The uid is kept for OrderDead, and -1 lets Frame drop the fighter before anything looks the
    // sprite up again.
    dead_.push_back(uid);
    fighter.uid = -1;
    return;
  } else if (roll < 82) {
    // Still registered, and still stepped, but no longer among the map's sprites.
    off_map_.push_back(SpriteOf(fighter));
    // From off_map_ OrderDead later brings the sprite back or removes it for good.
    hash_.Mix(map_->RemoveSpiritObj(*off_map_.back()));
    Note("exile");
    fighter.uid = -1;
    return;
  } else if (roll < 120) {
    OrderLogics(fighter, roll);
  }
  Walk(fighter);
}

// Divides Order's roll further without another draw: jumps up to 89, forces up to 99, hover speeds
// up to 103, speeds up to 107, pauses up to 110, lookups up to 114. A fighter without states falls
// through the second and third branch, so for it all of 90 to 107 sets the speed.
void RandomBattle::OrderLogics(Fighter& fighter, int32_t roll) {
  TzSpriteObj& sprite = *SpriteOf(fighter);
  if (roll < 90) {
    const FixedVec2 to =
        sprite.position() + FixedVec2{random_.RangeFixed(-3, 3), random_.RangeFixed(-3, 3)};
    const FixedNum height = random_.RangeFixed(0, 3);
    const FixedNum duration = random_.RangeFixed(0, 2);
    sprite.logic<SpriteJumpLogic>(LogicGroup::Move)
        ->Jump(sprite.position(), to, sprite.height(), height, duration);
  } else if (roll < 100 && fighter.has_states) {
    TakenMVo& taken = sprite.logic<SpriteForceLogic>(SpriteForceLogic::kSlot)->taken();
    taken.set_hor_force({random_.RangeFixed(-15, 15), random_.RangeFixed(-15, 15)});
    // Gives 0, 7 or 14.
    taken.set_ver_force(random_.Range(0, 3) * 7);
  } else if (roll < 104 && fighter.has_states) {
    const FixedNum speed = random_.RangeFixed(0, 12);
    sprite.logic<SpriteGravtiyLogic>(SpriteGravtiyLogic::kSlot)->hover().hover_speed = speed;
  } else if (roll < 108) {
    sprite.set_speed(random_.RangeFixed(0, 3));
  } else if (roll < 111) {
    // A paused sprite stays so until this order comes round again, and is told to walk meanwhile.
    sprite.paused() ? sprite.Resume() : sprite.Pause();
  } else if (roll < 115) {
    const int32_t at_x = AnyX();
    const int32_t at_y = AnyY();
    int32_t x = -1, y = -1, z = -1;
    Sprites::PositionToCell(at_x, at_y, x, y, z);
    // Packs the cell into one number: (3, 4, 1) gives 10403. The grid has at most 24 columns and
    // rows, so its cells do not collide.
    hash_.Mix(x + y * 100 + z * 10000);
    hash_.Mix(Sprites::GetTopCell(x, y));
    const auto zone = Sprites::GetZoneSpritesByCell(x, y, z);
    for (const int32_t uid : *zone) hash_.Mix(uid);
  } else {
    // Scripts can name the map where a sprite belongs.
    int32_t x = 0, y = 0;
    try {
      // This uid is registered but belongs to no sprite, so an error is the expected answer. Each
      // outcome has its own number, so the hash shows which one came.
      Sprites::GetSpritePosition(map_->uid(), x, y);
      hash_.Mix(-2);
    } catch (const base::Error&) {
      Note("mismatch");
      hash_.Mix(-3);
    }
  }
}

// Along the path, if it has one, else at its own speed.
void RandomBattle::Walk(Fighter& fighter) {
  int32_t x = 0, y = 0, z = 0;
  Sprites::GetSpritePosition(fighter.uid, x, y);
  if (!fighter.path.empty()) {
    int32_t cell_x = -1, cell_y = -1;
    Sprites::PositionToCell(x, y, cell_x, cell_y, z);
    // Drops the cell just reached, at most one a frame.
    if (fighter.path.front() == TzVector2(cell_x, cell_y)) fighter.path.erase(fighter.path.begin());
  }
  // Tested again, because the last cell may just have been dropped. The sprite then keeps the
  // speed it had.
  if (!fighter.path.empty()) {
    const TzVector2 next = fighter.path.front();
    const FixedNum half = FixedNum(1) / 2;
    // Aims at the middle of the cell: column 3 at a size of 1.5 gives 5250.
    const int32_t to_x = ((next.x + half) * MapCell::size()).ToLua();
    const int32_t to_y = ((next.y + half) * MapCell::size()).ToLua();
    // Four times the remaining distance, at most 5000 each way: 250 away gives 1000, and from 1250
    // on the speed is full. So the sprite slows down as it gets near.
    fighter.speed_x = std::clamp((to_x - x) * 4, -5000, 5000);
    fighter.speed_y = std::clamp((to_y - y) * 4, -5000, 5000);
  }
  int32_t height = 0;
  const int32_t result =
      Sprites::MoveSprite(fighter.uid, fighter.speed_x, fighter.speed_y, fighter.speed_x,
                          fighter.speed_y, fighter.block_move, x, y, height);
  // A refused walk gives up the path, but the speed stays, so the sprite tries the same way again
  // until it gets another order.
  if (result != Sprites::kMoved) fighter.path.clear();
  Note("refusal", result != Sprites::kMoved);
  // Read after the move and before the world's step, so that Observe can tell a push from the
  // walk.
  fighter.walked_to = SpriteOf(fighter)->position();
  hash_.Mix(result);
  hash_.Mix(x);
  hash_.Mix(y);
  hash_.Mix(height);
}

void RandomBattle::FindPath(Fighter& fighter) {
  int32_t x = 0, y = 0;
  Sprites::GetSpritePosition(fighter.uid, x, y);
  const int32_t to_x = AnyX();
  const int32_t to_y = AnyY();
  const bool avoid_cell = random_.Range(0, 2) == 0;
  const auto path = Terrain::GetPath(x, y, to_x, to_y, avoid_cell);
  // Without a path the old one is dropped too, and the sprite goes on at its last speed.
  fighter.path = path.value_or(std::vector<TzVector2>());
  Note(path ? "path" : "no path");
  // The -1 tells no path from an empty one. It needs the signed ssize, since size would turn it
  // into a huge number.
  hash_.Mix(path ? std::ssize(*path) : -1);
  for (const TzVector2 step : fighter.path) hash_.Mix(step.x + step.y * 100);
}

// Orders for sprites that are gone, which must find nothing, and for those off the map.
void RandomBattle::OrderDead() {
  // The test for an empty list comes first, since there would be no index to draw.
  if (!dead_.empty() && random_.Range(0, 8) == 0) {
    const int32_t uid = dead_[random_.Range(0, static_cast<int32_t>(dead_.size()))];
    int32_t x = -7, y = -7, height = -7;
    hash_.Mix(Sprites::MoveSprite(uid, 1000, 1000, 1, 0, false, x, y, height));
    // Outputs that the call leaves alone add up to -21, so one written for a dead uid changes the
    // hash.
    hash_.Mix(x + y + height);
    hash_.Mix(std::ssize(*Sprites::GetZoneSprites(uid)));
    Sprites::RemoveSprite(uid);
  }
  if (!off_map_.empty() && random_.Range(0, 20) == 0) {
    const int32_t index = random_.Range(0, static_cast<int32_t>(off_map_.size()));
    // Copied before the erase, which destroys the list's own pointer.
    const std::shared_ptr<TzSpriteObj> sprite = off_map_[index];
    off_map_.erase(off_map_.begin() + index);
    if (random_.Range(0, 2) == 0) {
      Sprites::RemoveSprite(sprite->uid());
      dead_.push_back(sprite->uid());
      return;
    }
    hash_.Mix(map_->AddSpiritObj(sprite, AnyPlace(), sprite->header(), sprite->height()));
    Note("return");
    // The old Fighter was dropped with the exile, so the sprite itself is asked for its state
    // logics. Speed and path start afresh.
    const bool has_states = sprite->logic(SpriteForceLogic::kSlot) != nullptr;
    fighters_.push_back(
        {.uid = sprite->uid(), .has_states = has_states, .walked_to = sprite->position()});
  }
}

void RandomBattle::OrderTerrain() {
  // All three are drawn in each frame, whether or not the roll leads to an order; from 52 on it
  // leads to none.
  const int32_t roll = random_.Range(0, 1000);
  const int32_t x = random_.Range(-1, plan_.width + 1);
  const int32_t y = random_.Range(-1, plan_.length + 1);
  if (roll < 6) {
    // Asked before the removal, since afterwards there is no column to find.
    const bool stood = TzTerrain::GetTopCell(x, y) != nullptr;
    hash_.Mix(Terrain::RemoveColumn(x, y));
    Note("ruin", stood);
  } else if (roll < 9) {
    const int32_t count = random_.Range(0, 4);
    std::vector<int32_t> xs, ys;
    for (int32_t i = 0; i < count; ++i) xs.push_back(random_.Range(0, plan_.width));
    // Now and then one y too few, which is an error that removes nothing.
    const int32_t missing = random_.Range(0, 6) == 0;
    // Starts at 0 or 1: with a count of 3 and one missing, ys gets 2 entries. With a count of 0
    // both lists stay empty either way.
    for (int32_t i = missing; i < count; ++i) ys.push_back(random_.Range(0, plan_.length));
    try {
      hash_.Mix(Terrain::RemoveColumnList(xs, ys));
    } catch (const base::Error&) {
      // The error is one of the results to compare, so it goes into the hash as a number and the
      // battle continues.
      hash_.Mix(-4);
    }
  } else if (roll < 12) {
    std::vector<std::vector<int32_t>> columns;
    for (int32_t count = random_.Range(0, 4); count > 0; --count) {
      columns.push_back({random_.Range(0, plan_.width)});
      // One column in six gets no y, to provoke the error caught below.
      if (random_.Range(0, 6) != 0) columns.back().push_back(random_.Range(0, plan_.length));
    }
    try {
      Terrain::RemoveColumnArray(columns);
    } catch (const base::Error&) {
      hash_.Mix(-5);
    }
  } else if (roll < 22) {
    Terrain::SetCellbActive(x, y, random_.Range(0, 2) == 0);
  } else if (roll < 28) {
    Terrain::SetCellbSuggestAstar(x, y, random_.Range(0, 2) == 0);
  } else if (roll < 34) {
    // Mixes only whether a building came back, as the address itself may differ between runs.
    hash_.Mix(Terrain::AddBuild(x, y, random_.Range(-1, 4)) != nullptr);
  } else if (roll < 38) {
    Terrain::SetBuildHeight(x, y, random_.Range(-1, 4));
  } else if (roll < 42) {
    const int32_t z = random_.Range(0, 4);
    Sprites::SetBuildHeight(x, y, z, random_.Range(-1, 4));
  } else if (roll < 48) {
    // The order of the buildings counts as well as their places and heights.
    for (const auto& build : Terrain::GetMapBuild(x, y, random_.Range(-1, 4))) {
      hash_.Mix(build->x() + build->y() * 100 + build->z() * 10000);
      hash_.Mix(build->height());
    }
  } else if (roll < 52) {
    const int32_t at_x = AnyX();
    const int32_t at_y = AnyY();
    hash_.Mix(Sprites::HasCell(at_x, at_y));
  }
}

}  // namespace tz
