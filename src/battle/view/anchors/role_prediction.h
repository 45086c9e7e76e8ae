#pragma once

#include "battle/view/anchors/sprite_track.h"

namespace tz {

// Lets the player's role answer the joystick before the logic steps do. When the joystick turns
// away from the measured movement, a second track sets off along it, and the shown place is a blend
// that fades from that track back to the world's.
class RolePrediction {
 public:
  // In seconds. The joystick's weight is the time left over `duration` while the role is blocked,
  // and over `moving_divisor` while it moves freely.
  struct Blend {
    FixedNum duration;
    FixedNum moving_divisor;
  };

  explicit RolePrediction(bool moving) : moving_(moving) {}

  void SetInput(int x, int y) { joystick_ = FixedVec2(x, y).normalized(); }
  void set_moving(bool moving) { moving_ = moving; }

  // Ends the prediction under way, and lets none start for that long.
  void Suspend(FixedNum seconds);

  void Reset(const TzSpriteObj& sprite);
  void Record(const TzSpriteObj& sprite, FixedNum tick) { track_.Record(sprite, tick); }
  void Advance(const TzSpriteObj& sprite, float seconds, Blend blend);

  FixedVec2 position() const { return shown_; }
  FixedVec2 header() const { return header_; }
  const SpriteTrack& track() const { return track_; }  // the world's, without prediction

 private:
  bool IsTurning() const;
  void Predict(const TzSpriteObj& sprite, FixedNum seconds, FixedVec2 world_before, Blend blend);
  void FollowWorld(const TzSpriteObj& sprite);
  FixedVec2 Mix(FixedVec2 predicted, FixedVec2 measured, FixedNum divisor) const;

  SpriteTrack track_;
  FixedVec2 joystick_;
  FixedVec2 predicted_;
  FixedVec2 shown_;
  FixedVec2 header_;
  FixedNum time_left_;  // 0 while no prediction runs
  FixedNum suspended_for_;
  bool moving_;
};

}  // namespace tz
