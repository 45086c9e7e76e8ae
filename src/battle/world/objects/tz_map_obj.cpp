/*
 * Keeps the sprites on a battle map in slots and passes their moves through barriers and triggers.
 * Each sprite remembers its slot, so HasSprite and removal need no search; a removal only empties
 * the slot, and CloseUp closes the gaps at the start of the next Process. Arrivals and departures
 * wait in entered_ and left_ until Process raises their events, after the map's own timers and
 * logics. Cell changes of a sprite on the map go to MapZone through follow_.
 */
#include "battle/world/objects/tz_map_obj.h"

#include <algorithm>

#include "battle/world/objects/tz_sprite_obj.h"
#include "battle/world/terrain/map_zone.h"
#include "battle/world/terrain/tz_terrain.h"

namespace tz {
namespace {

template <class T>
bool AppendOnce(std::vector<std::shared_ptr<T>>& list, std::shared_ptr<T> item) {
  // A null item is turned down as well.
  if (!item || std::ranges::find(list, item) != list.end()) return false;
  list.push_back(std::move(item));
  return true;
}

// Asks in order until one answers true. The list may change meanwhile.
template <class T, class Ask>
bool AnyOf(const std::vector<std::shared_ptr<T>>& list, Ask ask) {
  for (size_t i = 0; i < list.size(); ++i) {
    // Held here because `ask` may drop the item from the list.
    const std::shared_ptr<T> item = list[i];
    if (ask(*item)) return true;
  }
  return false;
}

}  // namespace

void TzMapObj::Announcements::Raise() {
  while (next < waiting.size()) {
    // Taken out and counted before the event, so that a handler that throws or steps the map
    // causes no second telling. A nested Raise goes on with the next sprite and empties the list,
    // which ends this loop.
    const std::shared_ptr<TzSpriteObj> sprite = std::move(waiting[next++]);
    // Declared after `sprite`, so it is destroyed while the sprite still lives.
    const Told told(*this, *sprite);
    event(*sprite);
  }
  Clear();
}

void TzMapObj::Announcements::Clear() {
  // Raises no event, but sprites that were leaving still get their EndLeaving.
  for (; next < waiting.size(); ++next) {
    if (waiting[next]) {
      const Told told(*this, *waiting[next]);
    }
  }
  waiting.clear();
  next = 0;
}

TzMapObj::Announcements::Told::~Told() {
  if (of.of_leaving) sprite.EndLeaving();
}

// Over a snapshot, so that each sprite that was on the map has its turn.
template <class Visit>
void TzMapObj::ForEachSprite(Visit visit) {
  const MapSprites sprites = map_sprites();
  const SpriteList snapshot(sprites.begin(), sprites.end());
  for (const std::shared_ptr<TzSpriteObj>& sprite : snapshot) visit(*sprite);
}

void TzMapObj::Destroy() {
  ForEachSprite([this](TzSpriteObj& sprite) { Unfollow(sprite); });
  sprites_.clear();
  empty_slots_ = 0;
  entered_.Clear();
  left_.Clear();
  barriers_.clear();
  TzObj::Destroy();
}

void TzMapObj::Pause() {
  TzObj::Pause();
  ForEachSprite([](TzSpriteObj& sprite) { sprite.Pause(); });
}

void TzMapObj::Resume() {
  TzObj::Resume();
  ForEachSprite([](TzSpriteObj& sprite) { sprite.Resume(); });
}

void TzMapObj::OnSpeed(FixedNum rate) {
  TzObj::OnSpeed(rate);
  ForEachSprite([rate](TzSpriteObj& sprite) { sprite.set_speed(rate); });
}

void TzMapObj::Process(FixedNum cur_time, FixedNum tick) {
  CloseUp();
  TzObj::Process(cur_time, tick);
  entered_.Raise();
  left_.Raise();
}

bool TzMapObj::AddSpiritObj(std::shared_ptr<TzSpriteObj> sprite, FixedVec2 position,
                            FixedVec2 header, FixedNum height,
                            const std::shared_ptr<TzSpriteObj>& parent) {
  if (HasSprite(*sprite)) return false;
  // A sprite is on one map at a time, so that its slot is that map's.
  if (const auto old = sprite->map_obj(); old && old.get() != this) old->RemoveSpiritObj(*sprite);
  // Follows before OnEnterMap, so that a cell change raised while placing is heard.
  sprite->on_cell_changed().Add(follow_);
  sprite->OnEnterMap(std::static_pointer_cast<TzMapObj>(shared_from_this()), position, header,
                     height);
  // A sprite that comes back to the cell it left has raised no change.
  SpiritCellChanged(sprite->cell(), nullptr, *sprite);
  // Set before StartLogic, so that HasSprite already answers true to a starting logic.
  sprite->map_slot_ = sprites_.size();
  sprites_.push_back(sprite);
  sprite->StartLogic();
  entered_.waiting.push_back(sprite);
  sprite->set_parent_sprite(parent);
  return true;
}

bool TzMapObj::RemoveSpiritObj(TzSpriteObj& sprite) {
  if (sprite.map_obj().get() != this) return false;
  // False for a sprite that has already left, as it keeps its reference to the map; repeating a
  // removal returns true and queues nothing.
  if (HasSprite(sprite)) {
    std::shared_ptr<TzSpriteObj> leaver = std::move(sprites_[sprite.map_slot_]);
    ++empty_slots_;
    Unfollow(sprite);
    sprite.StartLeaving();
    left_.waiting.push_back(std::move(leaver));
  }
  return true;
}

void TzMapObj::SpiritCellChanged(MapCell* new_cell, MapCell*, TzSpriteObj& sprite) {
  if (!new_cell) return;
  // The terrain knows the place of the top cell under the sprite without reading the cell.
  const CellShape shape = TzTerrain::ShapeOf(*new_cell, sprite.column_);
  MapZone::SpriteCellChange(TzVector2{shape.x, shape.y}, sprite.uid());
}

void TzMapObj::Unfollow(TzSpriteObj& sprite) {
  sprite.on_cell_changed().Remove(follow_);
  MapZone::Remove(sprite.uid());
}

bool TzMapObj::HasSprite(const TzSpriteObj& sprite) const {
  // The slot number may be stale or belong to another map, so the pointer decides.
  return sprite.map_slot_ < sprites_.size() && sprites_[sprite.map_slot_].get() == &sprite;
}

void TzMapObj::CloseUp() {
  if (empty_slots_ == 0) return;
  size_t kept = 0;
  // With slots A, empty, C, D, C moves to 1 and D to 2, and the list shrinks to 3; the order of
  // entry is kept.
  for (size_t slot = 0; slot < sprites_.size(); ++slot) {
    if (!sprites_[slot]) continue;
    if (slot != kept) {
      sprites_[kept] = std::move(sprites_[slot]);
      sprites_[kept]->map_slot_ = kept;
    }
    ++kept;
  }
  sprites_.resize(kept);
  empty_slots_ = 0;
}

std::optional<MapSprites> TzMapObj::GetSpiritObj(int32_t, std::string_view) const {
  return std::nullopt;
}

template <class Value>
bool TzMapObj::Settle(TzSpriteObj& sprite, Value from, Value& step) {
  // Barriers work on the same step in turn, each seeing what those before it left, until one
  // answers true.
  return AnyOf(barriers_, [&](IMapBarrier& barrier) {
    return barrier.CheckAdjustByBarrier(sprite, from, step);
  });
}

template <class Value>
bool TzMapObj::Vet(TzSpriteObj& sprite, Value from, Value& to) {
  Value step = to - from;
  // The answer is not needed: settled or not, the step goes on to the veto. From 3 to 8 the step
  // is 5; if it is cut to 2, `to` becomes 5, or 3 when refused.
  Settle(sprite, from, step);
  const bool refused = AnyOf(barriers_, [&](IMapBarrier& barrier) {
    return barrier.CheckPositionByBarrier(sprite, from, step);
  });
  to = refused ? from : from + step;
  if (refused) return false;
  for (size_t i = 0; i < triggers_.size(); ++i) {
    const std::shared_ptr<IMapTrigger> trigger = triggers_[i];
    trigger->UpdateSpriteByTrigger(sprite, from, step);
  }
  return true;
}

bool TzMapObj::AdjustSpritePosition(TzSpriteObj& sprite, FixedVec2 from, FixedVec2& to) {
  return Vet(sprite, from, to);
}

bool TzMapObj::AdjustSpriteHeight(TzSpriteObj& sprite, FixedNum from, FixedNum& to) {
  return Vet(sprite, from, to);
}

bool TzMapObj::ValidSpritePosition(TzSpriteObj& sprite, FixedVec2 from, FixedVec2 to) {
  // A local step, so adjustments do not reach the caller.
  FixedVec2 step = to - from;
  return !Settle(sprite, from, step);
}

bool TzMapObj::ValidSpritehHeight(TzSpriteObj& sprite, FixedNum from, FixedNum to) {
  FixedNum step = to - from;
  return !Settle(sprite, from, step);
}

bool TzMapObj::RegisterBarrier(std::shared_ptr<IMapBarrier> barrier) {
  return AppendOnce(barriers_, std::move(barrier));
}

bool TzMapObj::RegisterTrigger(std::shared_ptr<IMapTrigger> trigger) {
  return AppendOnce(triggers_, std::move(trigger));
}

void TzMapObj::RemoveBarrier(const IMapBarrier& barrier) {
  std::erase_if(barriers_, [&](const auto& held) { return held.get() == &barrier; });
}

void TzMapObj::RemoveTrigger(const IMapTrigger& trigger) {
  std::erase_if(triggers_, [&](const auto& held) { return held.get() == &trigger; });
}

}  // namespace tz
