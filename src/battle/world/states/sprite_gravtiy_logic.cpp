/*
 * Moves a sprite vertically through three states that share the hover and roof records. Flight is
 * the default; it ends in Land on the ground, or is broken off by Roof when a floor sprite is
 * found. Both lead back to flight, and a positive hover_speed written from outside is what
 * launches a resting sprite.
 */
#include "battle/world/states/sprite_gravtiy_logic.h"

#include <algorithm>

#include "battle/world/objects/map_sprite_filter.h"

namespace tz {
namespace {

class GravityStateHover final : public BasicSpriteState {
 public:
  explicit GravityStateHover(HoverMVo& hover) : hover_(hover) {}

  bool BreakCondition(FixedNum, IState& from_state) override {
    // A rider on a roof has a height above 0 all the time, so from Roof only a positive speed
    // counts; otherwise it would take off again at once.
    return hover_.hover_speed > 0 ||
           (sprite().height() > 0 && from_state.id() != GravtiyStateId::Roof);
  }

  StateChange OnStart(FixedNum) override {
    // Flight tracks altitude, not height, so the ground does not carry the flier: at altitude 10,
    // a surface rising from 2 to 4 cuts the height from 8 to 6.
    hover_.hover_height = sprite().altitude();
    return StateChange::Success;
  }

  // The step that reaches the ground only stops there; the one after it lands.
  StateProc OnProcess(FixedNum, FixedNum, FixedNum tick) override {
    TzSpriteObj& flier = sprite();
    if (flier.height() <= 0 && hover_.hover_speed <= 0) {
      hover_.hover_height = flier.altitude();
      hover_.hover_speed = 0;
      return StateProc::End;
    }
    // Height moves by the old speed before gravity changes it. From flat ground at 0 with speed
    // 12, gravity 48 and tick 1/4, the height goes 3, 3, 0 and the fourth step ends the flight.
    hover_.hover_height += hover_.hover_speed * tick;
    hover_.hover_speed -= hover_.graivty * tick;
    flier.set_altitude(hover_.hover_height);
    return StateProc::Suspend;
  }

 private:
  HoverMVo& hover_;
};

class GravityStateLand final : public RestingSpriteState {
 public:
  explicit GravityStateLand(RoofMVo& roof) : roof_(roof) {}

  StateChange OnStart(FixedNum) override {
    sprite().set_height(0);
    return StateChange::Success;
  }

  StateChange OnEnd(FixedNum) override {
    roof_.floor_sprite.reset();
    return StateChange::Success;
  }

 private:
  RoofMVo& roof_;
};

class GravityStateRoof final : public BasicSpriteState {
 public:
  explicit GravityStateRoof(RoofMVo& roof) : roof_(roof) {}

  // Accepting also puts the sprite on the roof that was found.
  bool BreakCondition(FixedNum, IState&) override {
    TzSpriteObj& rider = sprite();
    const auto map = rider.map_obj();
    const std::optional<MapSprites> candidates =
        map ? map->GetSpiritObj(true, FilterName::kRoofFilter) : std::nullopt;
    if (!candidates) return false;
    // The first match in the list wins, not the highest. With a floor at height 0 and a roof of 2,
    // a rider at 1 or 2 gets on, while one at 0 or 3 does not.
    const auto found = std::ranges::find_if(*candidates, [&](const auto& floor) {
      return floor.get() != &rider && IsUnder(*floor) && floor->roof() > 0 &&
             rider.height() <= RoofHeight(*floor) && rider.height() > floor->height();
    });
    if (found == candidates->end()) return false;

    const std::shared_ptr<TzSpriteObj> floor = *found;
    // Taken out before being added, so a rider is listed once. IsUnder has already shown that the
    // floor has a roof record.
    Unlist(*RoofOf(*floor));
    RoofOf(*floor)->lift_sprites.push_back(rider.shared());
    roof_.floor_sprite = floor;
    rider.set_height(RoofHeight(*floor));
    return true;
  }

  StateProc OnProcess(FixedNum, FixedNum, FixedNum) override {
    const auto floor = roof_.floor_sprite.lock();
    if (!floor || !IsUnder(*floor)) return StateProc::End;
    // Repeated at each step, so the rider follows a floor that rises or sinks.
    sprite().set_height(RoofHeight(*floor));
    return StateProc::Suspend;
  }

  StateChange OnEnd(FixedNum) override {
    const auto floor = roof_.floor_sprite.lock();
    if (RoofMVo* const stood_on = floor ? RoofOf(*floor) : nullptr) Unlist(*stood_on);
    roof_.floor_sprite.reset();
    return StateChange::Success;
  }

 private:
  static FixedNum RoofHeight(const TzSpriteObj& floor) { return floor.height() + floor.roof(); }

  // Null for a sprite without a gravity logic.
  static RoofMVo* RoofOf(const TzSpriteObj& floor) {
    const auto gravity = floor.logic<SpriteGravtiyLogic>(SpriteGravtiyLogic::kSlot);
    return gravity ? &gravity->roof() : nullptr;
  }

  bool IsUnder(const TzSpriteObj& floor) const {
    const RoofMVo* const roof = RoofOf(floor);
    return roof && roof->region &&
           roof->region->IsInRegion(floor.position(), floor.header(), sprite().position());
  }

  void Unlist(RoofMVo& roof) const {
    std::erase_if(roof.lift_sprites,
                  [this](const auto& rider) { return rider.lock().get() == &sprite(); });
  }

  RoofMVo& roof_;
};

}  // namespace

void SpriteGravtiyLogic::OnStart() {
  using Id = GravtiyStateId;
  RegisterState(Id::Land, std::make_unique<GravityStateLand>(roof_), Id::Hover, {Id::Hover});
  RegisterState(Id::Roof, std::make_unique<GravityStateRoof>(roof_), Id::Hover, {Id::Hover});
  // Roof is a break candidate of Hover alone, so a sprite mounts a roof only out of flight.
  RegisterState(Id::Hover, std::make_unique<GravityStateHover>(hover_), Id::Land, {Id::Roof},
                /*is_default=*/true);
  SpriteStateLogic::OnStart();
}

}  // namespace tz
