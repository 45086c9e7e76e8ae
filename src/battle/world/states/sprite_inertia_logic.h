#pragma once

#include "battle/world/states/sprite_state_logic.h"

namespace tz {

struct FrictionStateId {
  enum { Slide = 1, Blance = 2 };
};

// A slide over the plane. It starts once it has both a direction and a speed.
class SlideMVo {
 public:
  FixedVec2 slide_header() const { return header_; }
  void set_slide_header(FixedVec2 header) { header_ = header.normalized(); }

  FixedNum slide_speed;
  FixedNum friction_factor = 10;  // speed lost each second on the ground

 private:
  FixedVec2 header_;
};

// Slides a sprite until friction stops it or it would leave the grid. A barrier that refuses a step
// does not end the slide.
class SpriteInertiaLogic final : public SpriteStateLogic {
 public:
  static constexpr int kSlot = LogicGroup::Inertia;

  SpriteInertiaLogic() : SpriteStateLogic(kSlot) {}

  void OnStart() override;
  SlideMVo& slide() { return slide_; }

 private:
  SlideMVo slide_;
};

}  // namespace tz
