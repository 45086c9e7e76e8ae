#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "battle/world/objects/map_barrier.h"
#include "battle/world/objects/tz_obj.h"
#include "fixed/fixed_vec3.h"

namespace tz {

class MapCell;

using SpriteList = std::vector<std::shared_ptr<TzSpriteObj>>;

// The sprites of a list whose leavers leave empty slots, as the list stands at each read: a walk
// under way passes over a sprite that leaves, and reaches one that joins at the end. A walk that
// calls out keeps the sprite it is at. Good while the list's owner lasts.
class MapSprites {
 public:
  class Iterator {
   public:
    using iterator_concept = std::forward_iterator_tag;
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::shared_ptr<TzSpriteObj>;
    using difference_type = std::ptrdiff_t;
    using pointer = const value_type*;
    using reference = const value_type&;

    Iterator() = default;
    Iterator(const SpriteList& list, size_t slot) : list_(&list), slot_(slot) { Skip(); }

    reference operator*() const { return (*list_)[slot_]; }
    pointer operator->() const { return &**this; }
    Iterator& operator++() {
      ++slot_;
      Skip();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    // The end is wherever the list ends at the time.
    bool operator==(const Iterator& other) const { return place() == other.place(); }

   private:
    size_t place() const { return list_ ? std::min(slot_, list_->size()) : 0; }
    void Skip() {
      while (slot_ < list_->size() && !(*list_)[slot_]) ++slot_;
    }

    const SpriteList* list_ = nullptr;
    size_t slot_ = 0;
  };
  using value_type = Iterator::value_type;
  using iterator = Iterator;
  using const_iterator = Iterator;

  // `empty_slots` counts the slots of `list` that hold no sprite.
  MapSprites(const SpriteList& list, const size_t& empty_slots)
      : list_(&list), empty_slots_(&empty_slots) {}

  Iterator begin() const { return {*list_, 0}; }
  Iterator end() const { return {*list_, SIZE_MAX}; }
  size_t size() const { return list_->size() - *empty_slots_; }
  bool empty() const { return size() == 0; }

 private:
  const SpriteList* list_;
  const size_t* empty_slots_;
};

class ISpriteContainer {
 public:
  virtual ~ISpriteContainer() = default;

  // In the order they entered.
  virtual MapSprites map_sprites() const = 0;
};

// The battle map: holds the sprites, vets their moves, and announces once a step those that came
// and went. Its pause and speed pass on to the sprites that are on it at the time.
class TzMapObj : public TzObj, public ISpriteContainer {
 public:
  using OnSpriteMapEvent = base::Event<TzSpriteObj&>;

  using TzObj::TzObj;

  std::string_view class_name() const override { return "TzMapObj"; }
  void Destroy() override;
  void Pause() override;
  void Resume() override;
  void Process(FixedNum cur_time, FixedNum tick) override;

  // Places the sprite and starts its logics; a sprite on another map leaves that one first. False
  // when it is already on this map.
  bool AddSpiritObj(std::shared_ptr<TzSpriteObj> sprite, FixedVec2 position, FixedVec2 header,
                    FixedNum height, const std::shared_ptr<TzSpriteObj>& parent = nullptr);
  // False for a sprite of another map. The sprite keeps its reference to this one.
  bool RemoveSpiritObj(TzSpriteObj& sprite);

  MapSprites map_sprites() const override { return {sprites_, empty_slots_}; }
  bool HasSprite(const TzSpriteObj& sprite) const;
  // The sprites that the filter of a FilterName selects. This map has no filters: always none.
  virtual std::optional<MapSprites> GetSpiritObj(int32_t key, std::string_view filter_name) const;
  // Nothing to set up: the cells belong to the terrain.
  void InitMapCells() {}

  // Barriers adjust, then veto; triggers hear of what is accepted. `to` becomes where the sprite
  // may go: `from` when the answer is false.
  bool AdjustSpritePosition(TzSpriteObj& sprite, FixedVec2 from, FixedVec2& to);
  bool AdjustSpriteHeight(TzSpriteObj& sprite, FixedNum from, FixedNum& to);

  // The adjusting pass alone: true when no barrier settles the step.
  bool ValidSpritePosition(TzSpriteObj& sprite, FixedVec2 from, FixedVec2 to);
  bool ValidSpritehHeight(TzSpriteObj& sprite, FixedNum from, FixedNum to);

  // False when it is already registered.
  bool RegisterBarrier(std::shared_ptr<IMapBarrier> barrier);
  bool RegisterTrigger(std::shared_ptr<IMapTrigger> trigger);
  void RemoveBarrier(const IMapBarrier& barrier);
  void RemoveTrigger(const IMapTrigger& trigger);

  OnSpriteMapEvent& on_add_sprite() { return entered_.event; }
  OnSpriteMapEvent& on_remove_sprite() { return left_.event; }

  const FixedVec3& position() const { return position_; }
  void set_position(const FixedVec3& position) { position_ = position; }

 protected:
  void OnSpeed(FixedNum rate) override;

 private:
  // Sprites waiting to be announced. Each is announced once, even if a handler throws or steps.
  struct Announcements {
    // Ends the announcement of one sprite, also when a handler fails.
    struct Told {
      Told(const Announcements& of, TzSpriteObj& sprite) : of(of), sprite(sprite) {}
      Told(const Told&) = delete;
      Told& operator=(const Told&) = delete;
      ~Told();

      const Announcements& of;
      TzSpriteObj& sprite;
    };

    void Raise();
    void Clear();

    const bool of_leaving;
    OnSpriteMapEvent event;
    SpriteList waiting;
    size_t next = 0;
  };

  static void SpiritCellChanged(MapCell* new_cell, MapCell* old_cell, TzSpriteObj& sprite);
  void Unfollow(TzSpriteObj& sprite);
  void CloseUp();

  template <class Visit>
  void ForEachSprite(Visit visit);
  template <class Value>
  bool Settle(TzSpriteObj& sprite, Value from, Value& step);
  template <class Value>
  bool Vet(TzSpriteObj& sprite, Value from, Value& to);

  // The one list of the sprites on the map. A sprite that leaves empties its slot at once, and the
  // list is closed up at the map's next step, so that a wave of removals costs one pass and no
  // walk over the list sees it move.
  SpriteList sprites_;
  size_t empty_slots_ = 0;
  // Made once, so that following and unfollowing a sprite allocate nothing for it.
  base::Callback<void(MapCell*, MapCell*, TzSpriteObj&)> follow_{&SpiritCellChanged, this};
  Announcements entered_{.of_leaving = false};
  Announcements left_{.of_leaving = true};
  std::vector<std::shared_ptr<IMapBarrier>> barriers_;
  std::vector<std::shared_ptr<IMapTrigger>> triggers_;
  FixedVec3 position_;
};

}  // namespace tz
