/*
 * Keeps two places for the role: the one measured by the track and a predicted one that runs along
 * the joystick. Advance first decides whether a prediction starts, then moves the track, then
 * either blends the two places or falls back to the measured one. time_left_ links these parts,
 * being both the remaining life of the prediction and its weight in the blend.
 */
#include "battle/view/anchors/role_prediction.h"

#include <algorithm>

#include "battle/world/objects/tz_sprite_obj.h"
#include "battle/world/terrain/tz_terrain.h"

namespace tz {
namespace {

constexpr FixedNum kLeastSpeed = FixedNum::FromFloat(0.001);
constexpr FixedNum kLeastTurnDegrees = 5;
constexpr FixedNum kLookAhead = FixedNum::FromFloat(0.5);

FixedNum CountDown(FixedNum left, FixedNum seconds) {
  return std::max<FixedNum>(0, left - seconds);
}

}  // namespace

void RolePrediction::Suspend(FixedNum seconds) {
  suspended_for_ = seconds;
  time_left_ = 0;
}

void RolePrediction::Reset(const TzSpriteObj& sprite) {
  track_.Reset(sprite);
  FollowWorld(sprite);
}

void RolePrediction::Advance(const TzSpriteObj& sprite, float seconds, Blend blend) {
  const FixedNum time = FixedNum::FromFloat(seconds);
  if (suspended_for_ > 0) {
    suspended_for_ = CountDown(suspended_for_, time);
  } else if (IsTurning()) {
    // Runs in each frame in which the turn still holds, so the fade begins only once the track has
    // come round to the joystick. Starting from shown_ keeps the role from jumping.
    time_left_ = blend.duration;
    predicted_ = shown_;
  }

  // Taken before the track advances, since a blocked role is drawn back to this place.
  const FixedVec2 world_before = track_.position();
  track_.Advance(seconds);
  const bool has_speed = track_.speed() > kLeastSpeed;
  if (has_speed && time_left_ > 0) {
    Predict(sprite, time, world_before, blend);
  } else if (has_speed || !moving_) {
    // A role that is meant to move but has no measured speed gets neither branch and stays where
    // it was shown.
    FollowWorld(sprite);
  }
}

bool RolePrediction::IsTurning() const {
  return moving_ && !joystick_.IsZero() && !track_.direction().IsZero() &&
         !TzTerrain::IsObstacle(predicted_ + joystick_ * kLookAhead) &&
         FixedVec2::Angle(track_.direction(), joystick_) > kLeastTurnDegrees;
}

void RolePrediction::Predict(const TzSpriteObj& sprite, FixedNum seconds, FixedVec2 world_before,
                             Blend blend) {
  time_left_ = CountDown(time_left_, seconds);
  const FixedNum stride = track_.speed() * seconds;
  const FixedVec2 ahead = predicted_ + joystick_ * stride;
  // Obstacles count only for a sprite on the ground; one in the air passes over them.
  const bool blocked = sprite.height() <= 0 &&
                       (TzTerrain::IsObstacle(ahead) || TzTerrain::IsObstacle(track_.position()));

  if (blocked) {
    const FixedVec2 gap = world_before - predicted_;
    // Closes the gap by at most one stride: with a stride of 0.2, a gap of 3 shrinks by 0.2 and a
    // gap of 0.1 closes fully.
    predicted_ += gap.magnitude() < stride ? gap : gap.normalized() * stride;
    shown_ = Mix(predicted_, track_.position(), blend.duration);
    header_ = sprite.header();
  } else if (moving_) {
    predicted_ = ahead;
    shown_ = Mix(predicted_, track_.position(), blend.moving_divisor);
    header_ = Mix(joystick_, track_.direction(), blend.moving_divisor);
  } else {
    FollowWorld(sprite);
  }
}

void RolePrediction::FollowWorld(const TzSpriteObj& sprite) {
  shown_ = predicted_ = track_.position();
  header_ = sprite.header();
}

FixedVec2 RolePrediction::Mix(FixedVec2 predicted, FixedVec2 measured, FixedNum divisor) const {
  // With 1 second left of 2.5 the weight is 0.4, so 10 predicted and 5 measured give 7. A divisor
  // of 0 gives the measured value instead of dividing.
  return divisor > 0 ? measured + (predicted - measured) * (time_left_ / divisor) : measured;
}

}  // namespace tz
