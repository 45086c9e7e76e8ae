/*
 * Computes the altitude afresh from the time since Lift, so rounding does not build up in it from
 * step to step, and ends once the height is 0 or less.
 */
#include "battle/world/objects/sprite_lift_logic.h"

namespace tz {

void SpriteLiftLogic::Lift(FixedNum duration, FixedNum gravity) {
  const auto sprite = RequireSprite();
  const FixedNum height = sprite->height();
  set_idle(false);
  gravity_ = gravity;
  // From the ground, duration 2 with gravity -10 gives speed 20, used up after 2 seconds.
  lift_speed_ = height == 0 ? duration * -gravity : height / duration - (-gravity / duration) / 2;
  time_ = 0;
  start_altitude_ = sprite->altitude();
}

void SpriteLiftLogic::OnProcess(FixedNum, FixedNum tick) {
  if (!is_lifting()) return;
  const auto sprite = RequireSprite();
  time_ += tick;
  sprite->set_altitude(start_altitude_ + lift_speed_ * time_ + gravity_ / 2 * time_ * time_);
  if (sprite->height() <= 0) {
    sprite->set_height(0);
    set_idle(true);
  }
}

}  // namespace tz
