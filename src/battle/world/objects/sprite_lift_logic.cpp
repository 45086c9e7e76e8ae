#include "battle/world/objects/sprite_lift_logic.h"

namespace tz {

void SpriteLiftLogic::Lift(FixedNum duration, FixedNum gravity) {
  const auto sprite = RequireSprite();
  const FixedNum height = sprite->height();
  lifting_ = true;
  gravity_ = gravity;
  lift_speed_ = height == 0 ? duration * -gravity : height / duration - (-gravity / duration) / 2;
  time_ = 0;
  start_altitude_ = sprite->altitude();
}

void SpriteLiftLogic::OnProcess(FixedNum, FixedNum tick) {
  if (!lifting_) return;
  const auto sprite = RequireSprite();
  time_ += tick;
  sprite->set_altitude(start_altitude_ + lift_speed_ * time_ + gravity_ / 2 * time_ * time_);
  if (sprite->height() <= 0) {
    sprite->set_height(0);
    lifting_ = false;
  }
}

}  // namespace tz
