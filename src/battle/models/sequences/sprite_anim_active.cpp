/*
 * Plays one animator state as one item of a sequence. The start finds the animator and enters the
 * state, and the frame step then adds up the time and reports the end. Pausing, resuming and
 * changing speed reach the same animator, and do nothing while there is none.
 */
#include "battle/models/sequences/sprite_anim_active.h"

#include "engine/render/animation/animator.h"
#include "engine/scene/game_object.h"

namespace tz {

bool SpriteAnimActive::HasLiveAnimator() const {
  return animator_ && animator_->game_object().active_in_hierarchy();
}

void SpriteAnimActive::OnStart(engine::GameObject& model) {
  constexpr float kFadeFraction = 0.1f;

  if (!animator_) animator_ = model.GetComponentInChildren<engine::Animator>();
  if (!HasLiveAnimator()) return;

  // For an item of the base layer the other two layers drop to weight 0, or their last pose would
  // cover it.
  const float weight = config_.layer == AnimLayer::BaseLayer ? 0 : 1;
  animator_->SetLayerWeight(AnimLayer::UpLayer, weight);
  animator_->SetLayerWeight(AnimLayer::DownLayer, weight);
  animator_->set_speed(speed_);

  // A blow starts over every time it is struck.
  if (NameHas("Attack") || NameHas("Spell_01")) {
    animator_->Play(config_.name, config_.layer, 0);
  } else if (animator_->HasState(config_.layer, config_.name)) {
    animator_->CrossFade(config_.name, kFadeFraction, config_.layer);
  }
}

bool SpriteAnimActive::OnRender(float /*cur_time*/, float tick) {
  elapsed_ += tick;
  return !IsActiving();
}

bool SpriteAnimActive::IsActiving() const {
  if (!HasLiveAnimator()) return false;
  // A duration of 2 is still active at exactly 2.
  if (elapsed_ <= config_.duration) return true;
  return (NameHas("Stand") || NameHas("Run")) &&
         animator_->CurrentStateName(config_.layer) == config_.name;
}

// Leaves speed_ alone, as resuming restores the speed from it.
void SpriteAnimActive::OnPause() {
  if (animator_) animator_->set_speed(0);
}

void SpriteAnimActive::OnResume() {
  if (animator_) animator_->set_speed(speed_);
}

void SpriteAnimActive::SetSpeed(float rate) {
  if (!animator_) return;
  speed_ = config_.speed * rate;
  animator_->set_speed(speed_);
}

}  // namespace tz
