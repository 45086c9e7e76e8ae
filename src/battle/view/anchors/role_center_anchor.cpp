/*
 * Shows the player's role at a predicted place. Logic steps record the sprite into the prediction,
 * frame steps advance it and publish the result through CopyRoleCenterAnchor, and the pose reads
 * take from it. Attaching resets the prediction to the sprite, so it comes before the steps.
 */
#include "battle/view/anchors/role_center_anchor.h"

#include "battle/view/anchors/copy_role_center_anchor.h"
#include "battle/world/objects/tz_sprite_obj.h"

namespace tz {

void RoleCenterAnchor::SetIsMoveSate(bool moving) {
  prediction_.set_moving(moving);
  if (moving) prediction_.Suspend(1);
}

engine::Vector3 RoleCenterAnchor::position() {
  if (!sprite_) return {};
  return ViewPoint(prediction_.position(), prediction_.track().altitude());
}

engine::Quaternion RoleCenterAnchor::rotation() {
  if (!sprite_) return {};
  return turn_.Toward(HeadingDirection(prediction_.header()));
}

void RoleCenterAnchor::OnAttach() {
  if (!sprite_) return;
  prediction_.Reset(*sprite_);
  header_at_attach_ = sprite_->header();
}

void RoleCenterAnchor::OnProcess(FixedNum /*cur_time*/, FixedNum tick) {
  // Let go before Record dereferences it; from then on the pose reads give the defaults and frame
  // steps do nothing.
  if (sprite_ && !sprite_->valid()) sprite_ = nullptr;
  if (sprite_) prediction_.Record(*sprite_, tick);
}

bool RoleCenterAnchor::OnRender(float /*cur_time*/, float tick) {
  if (!sprite_ || detached_) return true;
  const FixedNum fade = FixedNum::FromFloat(max_adjust_);
  // The same value serves as duration and divisor, so the joystick's weight falls from about 1 to
  // 0 over the fade.
  prediction_.Advance(*sprite_, tick, {.duration = fade, .moving_divisor = fade});
  CopyRoleCenterAnchor::set_role_position(prediction_.position());
  // The heading published is the one from the attach, not the one shown now.
  CopyRoleCenterAnchor::set_role_header(header_at_attach_);
  return true;
}

}  // namespace tz
