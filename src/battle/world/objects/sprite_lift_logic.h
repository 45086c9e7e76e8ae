#pragma once

#include "battle/world/objects/basic_sprite_logic.h"

namespace tz {

// Throws a sprite along a parabola until it meets the ground under it.
class SpriteLiftLogic final : public BasicSpriteLogic {
 public:
  SpriteLiftLogic() : BasicSpriteLogic(LogicGroup::Appear) { set_idle(true); }

  void OnProcess(FixedNum cur_time, FixedNum tick) override;

  // Starts over from the current altitude. From the ground, `duration` is the time to the top.
  // `gravity` is negative for a pull downward.
  void Lift(FixedNum duration, FixedNum gravity);
  bool is_lifting() const { return !idle(); }
  FixedNum gravity() const { return gravity_; }  // units per second squared, of the last lift

 private:
  FixedNum lift_speed_;
  FixedNum gravity_ = -10;
  FixedNum time_;
  FixedNum start_altitude_;
};

}  // namespace tz
