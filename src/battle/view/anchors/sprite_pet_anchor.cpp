/*
 * Moves a pet by frame time alone, reading the owner's current state each frame. A frame step
 * first checks the leash, then walks over the ground toward landing_, then bobs in height; the two
 * movements share no state. Attaching puts the pet behind its owner and at the owner's altitude,
 * from which Bob lifts it into its band.
 */
#include "battle/view/anchors/sprite_pet_anchor.h"

#include <random>

#include "base/process_state.h"
#include "battle/view/view_space.h"
#include "battle/world/objects/tz_sprite_obj.h"

namespace tz {
namespace {

constexpr FixedNum kLeash = 10;
constexpr FixedNum kWalkSpeed = 3;
constexpr FixedNum kBobSpeed = 1;
constexpr FixedNum kPullRate = 5;
// The band above the owner that the pet bobs in.
constexpr FixedNum kLowest = FixedNum::FromFloat(0.3f);
constexpr FixedNum kHighest = FixedNum::FromFloat(0.8f);

// The view's own, since a draw from the battle's generator would put this device out of step.
struct ViewDice {
  std::minstd_rand generator{std::random_device()()};
};

FixedNum RandomFraction() {
  std::uniform_real_distribution<float> fraction;
  return FixedNum::FromFloat(fraction(base::ProcessState<ViewDice>::Get().generator));
}

}  // namespace

engine::Vector3 SpritePetAnchor::position() {
  return owner_ ? ViewPoint(position_, altitude_) : engine::Vector3();
}

engine::Quaternion SpritePetAnchor::rotation() { return HeadingRotation(header_); }

void SpritePetAnchor::OnAttach() {
  if (!owner_) return;
  JumpBehindOwner();
  altitude_ = owner_->altitude();
}

bool SpritePetAnchor::OnRender(float /*cur_time*/, float tick) {
  if (!owner_) return true;
  // Checked before the walk, so a pet left more than 10 units behind reappears by its owner
  // instead of walking the whole way.
  if (FixedVec2::Distance(owner_->position(), position_) > kLeash) JumpBehindOwner();
  Walk(FixedNum::FromFloat(tick));
  Bob(FixedNum::FromFloat(tick));
  return true;
}

void SpritePetAnchor::JumpBehindOwner() {
  // landing_ moves along, or the next walk would lead back to the old goal.
  position_ = landing_ = owner_->position() - owner_->header() * radius_;
}

void SpritePetAnchor::Walk(FixedNum seconds) {
  const FixedVec2 way = landing_ - position_;
  const FixedVec2 step = way.normalized() * kWalkSpeed * seconds;
  // A step that would reach or pass the goal falls through and snaps to it, so the pet can't
  // overshoot. The heading then stays as it was.
  if (step.sqr_magnitude() < way.sqr_magnitude()) {
    position_ += step;
    header_ = way.normalized();
    return;
  }
  position_ = landing_;
  // A new goal is picked only on arrival and only if the owner is out of the radius, so the pet
  // rests while its owner stays near. With a radius of 2, a fraction of 0.25 lands it 0.5 behind.
  if (FixedVec2::Distance(landing_, owner_->position()) > radius_) {
    landing_ = owner_->position() - owner_->header().normalized() * (radius_ * RandomFraction());
  }
}

void SpritePetAnchor::Bob(FixedNum seconds) {
  const FixedNum lowest = owner_->altitude() + kLowest;
  const FixedNum highest = owner_->altitude() + kHighest;
  // The pull grows with the gap: 2 units below the band it is 10 units a second, or 0.2 in a step
  // of 0.02 seconds.
  if (altitude_ < lowest) altitude_ += kPullRate * (lowest - altitude_) * seconds;
  if (altitude_ > highest) altitude_ -= kPullRate * (altitude_ - highest) * seconds;

  altitude_ += (rising_ ? kBobSpeed : -kBobSpeed) * seconds;
  // The direction flips only after an edge is passed, so the pet crosses the whole band each way.
  rising_ = rising_ ? altitude_ <= highest : altitude_ < lowest;
}

}  // namespace tz
