/*
 * Notes the animator's speed and the first child's local position and scale, and puts them back on
 * Restore. It must be built before a model changes them.
 */
#include "battle/models/instance_state.h"

#include "engine/render/animation/animator.h"
#include "engine/scene/game_object.h"

namespace tz {

InstanceState::InstanceState(const engine::GameObject& root)
    : animator_(root.GetComponentInChildren<engine::Animator>()) {
  if (animator_) animator_speed_ = animator_->speed();
  // Without children the handle stays empty, and Restore sets only the speed.
  if (root.transform().child_count() == 0) return;
  first_child_ = root.transform().GetChild(0);
  child_position_ = first_child_->local_position();
  child_scale_ = first_child_->local_scale();
}

void InstanceState::Restore() const {
  if (animator_) animator_->set_speed(animator_speed_);
  if (!first_child_) return;
  first_child_->set_local_position(child_position_);
  first_child_->set_local_scale(child_scale_);
}

}  // namespace tz
