/*
 * Computes the angle between body and heading and lays it over the animated pose. Start sets the
 * wanted angle, Ease moves the applied angle once a frame, and Apply turns the spine, or the hips
 * beyond 120 degrees, after taking off its previous turn. Release sets the wanted angle to 0,
 * which lets Ease run back.
 */
#include "battle/models/sprites/upper_body_turn.h"

#include <cmath>
#include <utility>

#include "core/utils/utils_game_obj.h"

namespace tz {
namespace {

constexpr float kReversedAbove = 120;
constexpr float kEaseBackFactor = 6;
constexpr float kReversedEaseBackFactor = 4;

float HorizontalAngle(engine::Vector3 direction) {
  return std::atan2(direction.x, direction.z) * engine::kRad2Deg;
}

// The shortest way round, in (-180, 180].
float AngleBetween(engine::Vector3 from, engine::Vector3 to) {
  // From 170 to -170 degrees the difference is -340, which repeats to 20.
  const float angle = engine::Repeat(HorizontalAngle(to) - HorizontalAngle(from), 360);
  if (std::isnan(angle)) return 0;
  return angle > 180 ? angle - 360 : angle;
}

}  // namespace

float UpperBodyTurn::Start(const engine::Transform& body, engine::Vector3 heading, float seconds) {
  heading_ = heading;
  Aim(body, seconds);
  holding_ = wanted_ != 0;  // an item without an angle never releases the turn
  return wanted_;
}

void UpperBodyTurn::Aim(const engine::Transform& body, float seconds) {
  wanted_ = AngleBetween(body.forward(), heading_);
  reversed_ = std::abs(wanted_) > kReversedAbove;
  const float speed = std::abs(wanted_ / seconds);
  // Rejects 0, infinity and NaN, from a zero angle or zero seconds, so Apply can divide by speed_.
  if (std::isnormal(speed)) speed_ = speed;
}

void UpperBodyTurn::Release() {
  holding_ = false;
  wanted_ = 0;
}

void UpperBodyTurn::Ease(float tick) {
  const float step = speed_ * (reversed_ ? kReversedEaseBackFactor : kEaseBackFactor) * tick;
  if (wanted_ == 0 && std::abs(step) < std::abs(applied_)) {
    // At speed 200 and a tick of 0.02 the step is 24 degrees: 90 goes to 66, 42, 18, then straight
    // to 0.
    applied_ -= std::copysign(step, applied_);
  } else {
    applied_ = wanted_;
  }
}

void UpperBodyTurn::Apply(engine::Transform& body) {
  Undo();  // or a bone that no animation drives would spin
  if (applied_ == 0) return;
  // Keeps the turn's duration while the body moves: 90 degrees at 180 a second is 0.5 seconds, so
  // 60 degrees left gives 120 a second.
  if (holding_) Aim(body, std::abs(wanted_) / speed_);

  engine::Transform& bone = Bone(body);
  turned_bone_ = bone;
  before_turn_ = bone.local_rotation();
  bone.set_rotation(engine::AngleAxis(applied_, engine::kUp) * bone.rotation());
  after_turn_ = bone.local_rotation();
}

void UpperBodyTurn::Undo() {
  const engine::Handle<engine::Transform> bone = std::exchange(turned_bone_, nullptr);
  if (bone && bone->local_rotation() == after_turn_) bone->set_local_rotation(before_turn_);
}

engine::Transform& UpperBodyTurn::Bone(engine::Transform& body) {
  engine::Handle<engine::Transform>& bone = reversed_ ? hips_ : spine_;
  if (!bone) {
    bone =
        UtilsGameObj::GetTransformChild(body.game_object(), reversed_ ? "Bip001" : "Bip001 Spine");
  }
  return *bone;
}

}  // namespace tz
