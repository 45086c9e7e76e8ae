#pragma once

#include "battle/world/geometry/region.h"
#include "battle/world/states/sprite_state_logic.h"

namespace tz {

struct GravtiyStateId {
  enum { Hover = 1, Roof = 2, Land = 3, Fly = 4 };  // no state has the id Fly
};

// A flight. A positive speed launches a sprite that stands.
struct HoverMVo {
  FixedNum graivty;       // downward acceleration
  FixedNum hover_speed;   // upward
  FixedNum hover_height;  // the altitude being flown
};

// A sprite's roof, and who stands on whom.
struct RoofMVo {
  std::shared_ptr<const IRegion> region;  // without one, nobody can stand here
  std::weak_ptr<TzSpriteObj> floor_sprite;
  std::vector<std::weak_ptr<TzSpriteObj>> lift_sprites;
};

// Flies a sprite up and down, lands it, or stands it on the roof of another.
class SpriteGravtiyLogic final : public SpriteStateLogic {
 public:
  static constexpr int kSlot = LogicGroup::Gravtiy;
  static constexpr FixedNum kGravity = 48;

  // In air mode nothing pulls the sprite down.
  SpriteGravtiyLogic(bool air_mode, std::shared_ptr<const IRegion> roof_region)
      : SpriteStateLogic(kSlot), hover_{air_mode ? 0 : kGravity}, roof_{std::move(roof_region)} {}

  void OnStart() override;
  HoverMVo& hover() { return hover_; }
  RoofMVo& roof() { return roof_; }

 private:
  HoverMVo hover_;
  RoofMVo roof_;
};

}  // namespace tz
