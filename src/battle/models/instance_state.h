#pragma once

#include "engine/math/quaternion.h"
#include "engine/object/handle.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace tz {

// What models change inside a pooled instance, as it was before they did. The pool itself resets
// only the root's pose and the layers; renderers are seen to by their RendererSet.
class InstanceState {
 public:
  InstanceState() = default;
  explicit InstanceState(const engine::GameObject& root);

  void Restore() const;

 private:
  engine::Handle<engine::Transform> first_child_;  // is shifted, shaken and grown
  engine::Vector3 child_position_, child_scale_;
  engine::Handle<engine::Animator> animator_;  // is paused and frozen
  float animator_speed_ = 1;
};

}  // namespace tz
