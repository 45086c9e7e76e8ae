/*
 * Places things on a sprite, either straight from its current state or through a track that
 * smooths it. For the tracking anchors, attaching resets the track, logic steps record the sprite
 * and frame steps advance the track that position() reads. The derived anchors add their own
 * conditions and then pass control to the base's step.
 */
#include "battle/view/anchors/sprite_anchors.h"

#include "battle/world/adapters/battle_scene_adapt.h"
#include "battle/world/objects/tz_sprite_obj.h"

namespace tz {

using engine::Quaternion;
using engine::Vector3;

Vector3 SpriteCenterAnchor::position() {
  return sprite_ ? ViewPoint(sprite_->position(), sprite_->altitude()) : Vector3();
}

Quaternion SpriteCenterAnchor::rotation() {
  return sprite_ ? HeadingRotation(sprite_->header()) : Quaternion();
}

Vector3 TrackingAnchor::position() { return sprite_ ? track_.view_position() : Vector3(); }

Vector3 TrackingAnchor::sprite_heading() const {
  return sprite_ ? HeadingDirection(sprite_->header()) : Vector3();
}

void TrackingAnchor::OnAttach() {
  if (sprite_) track_.Reset(*sprite_);
}

void TrackingAnchor::OnProcess(FixedNum /*cur_time*/, FixedNum tick) {
  if (sprite_) track_.Record(*sprite_, tick);
}

bool TrackingAnchor::OnRender(float /*cur_time*/, float tick) {
  track_.Advance(tick);
  return true;
}

void FrameCenterAnchor::OnProcess(FixedNum cur_time, FixedNum tick) {
  // Has to come before the base's step, which records from the sprite if one is held.
  if (sprite_ && !sprite_->valid()) sprite_ = nullptr;
  TrackingAnchor::OnProcess(cur_time, tick);
}

bool FrameCenterAnchor::OnRender(float cur_time, float tick) {
  // Skipping the advance leaves the anchor at its last place, though logic steps go on recording.
  if (detached_ || !BattleSceneAdapt::is_start_game()) return true;
  return TrackingAnchor::OnRender(cur_time, tick);
}

Quaternion SpriteNormalAnchor::rotation() {
  // This tests whether a speed was set, not its value: a speed of 0 still replaces the sprite's
  // heading with a fixed angle.
  return spin_speed_ ? engine::AngleAxis(angle_, engine::kUp) : FrameCenterAnchor::rotation();
}

bool SpriteNormalAnchor::OnRender(float cur_time, float tick) {
  // Wraps at a full turn, so 350 plus 20 becomes 10. The spin goes on even while the base holds
  // the glide.
  if (spin_speed_) angle_ = engine::Repeat(angle_ + *spin_speed_ * engine::Time::delta_time(), 360);
  return FrameCenterAnchor::OnRender(cur_time, tick);
}

}  // namespace tz
