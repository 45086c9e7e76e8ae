/*
 * Turns a sprite's stepwise movement into a glide for the frames. Reset makes the shown and the
 * last known place the same, Record or RecordAltitude measures each logic step, and Advance moves
 * the shown place on in between.
 */
#include "battle/view/anchors/sprite_track.h"

#include <algorithm>

#include "battle/view/view_space.h"
#include "battle/world/objects/tz_object_manager.h"
#include "battle/world/objects/tz_sprite_obj.h"

namespace tz {
namespace {

// The world steps with a tick of 0 until a battle has started.
// No change needs no division: 0 divided by anything but 0 is 0.
FixedNum Rate(FixedNum change, FixedNum tick) {
  return tick > 0 && change != 0 ? change / tick : 0;
}

}  // namespace

WatchedSprite WatchSprite(int uid) {
  return TzObjectManager::Instance().GetTzObj<TzSpriteObj>(uid);
}

void SpriteTrack::Reset(const TzSpriteObj& sprite) {
  position_ = last_position_ = sprite.position();
  altitude_ = last_altitude_ = sprite.altitude();
}

void SpriteTrack::Record(const TzSpriteObj& sprite, FixedNum tick, FixedNum least_speed) {
  // Has to come before last_position_ is overwritten. From (3, 0) to (5, 0) in a tick of 0.1, the
  // frames start at (3, 0) and cover the 2 units at speed 20.
  position_ = last_position_;
  // Without a position the old direction and speed stay, and the frames set out from the last
  // known place again.
  if (!sprite.position().IsZero()) {
    const FixedVec2 move = sprite.position() - last_position_;
    const FixedNum distance = move.magnitude();
    direction_ = distance == 0 ? FixedVec2() : move / distance;
    // The floor has no effect on a sprite at rest, whose direction is zero.
    speed_ = std::max(Rate(distance, tick), least_speed);
    last_position_ = sprite.position();
  }
  RecordAltitude(sprite, tick);
}

void SpriteTrack::RecordAltitude(const TzSpriteObj& sprite, FixedNum tick) {
  altitude_ = last_altitude_;
  last_altitude_ = sprite.altitude();
  vertical_speed_ = Rate(last_altitude_ - altitude_, tick);
}

void SpriteTrack::Advance(float seconds) {
  const FixedNum time = FixedNum::FromFloat(seconds);
  position_ += direction_ * speed_ * time;
  altitude_ += vertical_speed_ * time;
}

engine::Vector3 SpriteTrack::view_position() const { return ViewPoint(position_, altitude_); }

}  // namespace tz
