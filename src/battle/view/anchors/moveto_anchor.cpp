/*
 * Moves a shot in logic steps from a sprite's place toward a live sprite or a fixed point. The
 * constructor copies the start, a setter picks the target, and OnProcess then measures the way
 * left, settles whether the flight is over and takes a step. The pose that is read comes from what
 * the last step stored.
 */
#include "battle/view/anchors/moveto_anchor.h"

#include <algorithm>
#include <utility>

#include "base/error.h"
#include "battle/view/view_space.h"
#include "battle/world/objects/tz_sprite_obj.h"

namespace tz {
namespace {

constexpr FixedNum kSqrReachDistance = FixedNum::FromFloat(0.5);
constexpr FixedNum kSqrGiveUpDistance = 100;

}  // namespace

MovetoAnchor::MovetoAnchor(int from_sprite_id, float speed)
    : from_(WatchSprite(from_sprite_id)), speed_(FixedNum::FromFloat(speed)) {
  if (!from_) base::Throw("MovetoAnchor: there is no sprite {} to start from", from_sprite_id);
  position_ = from_pos_ = from_->position();
  altitude_ = from_altitude_ = from_->altitude();
}

void MovetoAnchor::SetTargetBySpriteId(int to_sprite_id, ReachNotify notify) {
  to_ = WatchSprite(to_sprite_id);
  notify_ = std::move(notify);
}

void MovetoAnchor::SetTargetByDistance(float distance) {
  // Counts from from_pos_, not from position_, so a changed start has to be set before this call.
  fixed_target_ = from_pos_ + from_->header().normalized() * FixedNum::FromFloat(distance);
}

void MovetoAnchor::SetTargetByMoveTime(float seconds) {
  SetTargetByDistance(speed_.AsFloat() * seconds);
}

FixedVec2 MovetoAnchor::target_pos() const {
  // When OnProcess calls this, to_target_ still holds the way of the step before, so the rim point
  // lags the mover by one step.
  return to_ ? to_->position() - to_target_.normalized() * to_->radius() : fixed_target_;
}

FixedNum MovetoAnchor::target_altitude() const { return to_ ? to_->altitude() : from_altitude_; }

engine::Vector3 MovetoAnchor::position() { return ViewPoint(position_, altitude_); }

engine::Quaternion MovetoAnchor::rotation() {
  if (!IsZero(HeadingDirection(to_target_))) rotation_ = HeadingRotation(to_target_);
  return rotation_;
}

void MovetoAnchor::OnProcess(FixedNum /*cur_time*/, FixedNum tick) {
  if (stopped_) return;
  to_target_ = target_pos() - position_;
  const FixedNum sqr_distance = to_target_.sqr_magnitude();
  const bool reached = sqr_distance < kSqrReachDistance;
  // Both limits are squared: 0.7 units away gives 0.49 and counts as reached, while 11 away gives
  // 121 and ends the flight with false.
  stopped_ = reached || sqr_distance > kSqrGiveUpDistance;
  if (stopped_) std::exchange(notify_, nullptr)(reached);

  // Also in the step that stopped it.
  position_ += to_target_.normalized() * speed_ * tick;
  // A climb is gradual but a descent is not: from 3 toward a target at 1, the minimum is 1 at
  // once.
  altitude_ = std::min(altitude_ + speed_ * tick, target_altitude());
}

}  // namespace tz
