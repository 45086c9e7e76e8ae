#pragma once

#include "engine/math/quaternion.h"
#include "engine/object/handle.h"

namespace engine {
class Transform;
}

namespace tz {

// Turns a character's upper body toward a heading while the legs go their own way. The turn is
// taken at once and eased back. Angles are degrees about the world's up axis; `body` is the root of
// the character's instance.
class UpperBodyTurn {
 public:
  // So far round that the whole skeleton is turned, and the legs run backwards.
  bool facing_backwards() const { return wanted_ != 0 && reversed_; }

  // Answers the angle. `seconds`, the length of the animation that goes with the turn, sets its
  // speed; when either is 0 the speed stays.
  float Start(const engine::Transform& body, engine::Vector3 heading, float seconds);
  void Release();

  void Ease(float tick);
  // After the animator has posed the bones.
  void Apply(engine::Transform& body);
  // Takes the turn off the bone, unless something has posed that since.
  void Undo();

 private:
  void Aim(const engine::Transform& body, float seconds);
  engine::Transform& Bone(engine::Transform& body);

  engine::Vector3 heading_;
  float wanted_ = 0;
  float applied_ = 0;
  float speed_ = 200;     // degrees a second, always positive
  bool holding_ = false;  // the heading is kept while the body turns under it
  bool reversed_ = false;
  engine::Handle<engine::Transform> spine_, hips_;

  engine::Handle<engine::Transform> turned_bone_;
  engine::Quaternion before_turn_, after_turn_;  // local
};

}  // namespace tz
