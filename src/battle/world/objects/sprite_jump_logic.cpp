/*
 * Moves a sprite up or down over time and then, for an upward jump, across to a target. The
 * surface event starts a fall through UpdateHeight; Jump works out the speeds and remaining
 * distances, and OnProcess uses up the height before anything else. The idle flag marks that
 * nothing is under way.
 */
#include "battle/world/objects/sprite_jump_logic.h"

namespace tz {

using Handler = TzSpriteObj::SurfaceEvent::Handler;

void SpriteJumpLogic::OnStart() {
  if (!on_surface_) on_surface_ = HandlerFor<Handler>(&SpriteJumpLogic::UpdateHeight);
  RequireSprite()->on_surface_changed().Add(on_surface_);
}

void SpriteJumpLogic::OnEnd() { RequireSprite()->on_surface_changed().Remove(on_surface_); }

void SpriteJumpLogic::UpdateHeight(FixedNum new_surface, FixedNum old_surface) {
  const FixedNum drop = old_surface - new_surface;
  if (new_surface < old_surface && drop >= MapCell::size()) {
    // A fall stays in place, so both positions are zero. Dividing by 10 gives the same speed for
    // any drop: 10 lasts 1, and 10 over the half of 0.5 is 20 downward.
    Jump({}, {}, old_surface, new_surface, FixedMath::Abs(drop) / 10);
  }
}

void SpriteJumpLogic::Jump(FixedVec2 from, FixedVec2 to, FixedNum from_height, FixedNum to_height,
                           FixedNum duration) {
  if (is_jumping()) return;
  const auto sprite = RequireSprite();
  set_idle(false);
  const FixedNum half_time = duration / 2;
  distance_left_ = (to - from).magnitude();
  move_speed_ = (to - from).normalized() * (distance_left_ / half_time);
  jump_speed_ = (to_height - from_height) / half_time;
  height_left_ = FixedMath::Abs(to_height - from_height);
  // A fall begins at the old altitude, over the new surface.
  if (jump_speed_ < 0) sprite->set_height(sprite->height() + height_left_);
  target_ = to;
  start_surface_ = sprite->surface();
}

void SpriteJumpLogic::OnProcess(FixedNum, FixedNum tick) {
  if (!is_jumping()) return;
  const auto sprite = RequireSprite();
  if (height_left_ > 0) {
    const FixedNum rise = jump_speed_ * tick;
    height_left_ -= FixedMath::Abs(rise);
    sprite->set_height(sprite->height() + rise);
  } else if (jump_speed_ > 0) {
    JumpUpProcess(*sprite, tick);
  } else {
    // The last step may have gone below the surface.
    sprite->set_height(0);
    set_idle(true);
  }
}

void SpriteJumpLogic::JumpUpProcess(TzSpriteObj& sprite, FixedNum tick) {
  // Tested for below 0, so the sprite may pass the target first; set_position then puts it exactly
  // there.
  if (distance_left_ < 0) {
    sprite.set_position(target_);
    set_idle(true);
    return;
  }
  sprite.MoveToPosition(sprite.position() + move_speed_ * tick);
  // Over a surface of another height the sprite lands on it, giving up the height it rose by.
  if (sprite.surface() != start_surface_) sprite.set_height(0);
  distance_left_ -= move_speed_.magnitude() * tick;
}

}  // namespace tz
