#pragma once

#include "base/callback.h"
#include "battle/view/anchors/model_anchor.h"
#include "battle/view/anchors/sprite_track.h"

namespace tz {

// A projectile: flies from a sprite to another or to a point, in logic steps, and stops for good
// when it is nearly there or more than 10 units away.
class MovetoAnchor : public BasicModelAnchor {
 public:
  using ReachNotify = base::Callback<void(bool reached)>;

  // An unknown uid is an error. `speed` is in world units a second.
  MovetoAnchor(int from_sprite_id, float speed);

  // For an unknown uid, the fixed target applies.
  void SetTargetBySpriteId(int to_sprite_id, ReachNotify notify);

  // Fix the target ahead of from_pos, along the heading that the first sprite has now.
  void SetTargetByDistance(float distance);
  void SetTargetByMoveTime(float seconds);

  FixedVec2 from_pos() const { return from_pos_; }
  void set_from_pos(FixedVec2 position) { from_pos_ = position; }
  FixedNum from_altitude() const { return from_altitude_; }
  void set_from_altitude(FixedNum altitude) { from_altitude_ = altitude; }

  // On the target sprite's rim, facing the mover.
  FixedVec2 target_pos() const;
  FixedNum target_altitude() const;

  engine::Vector3 position() override;
  engine::Quaternion rotation() override;
  void OnProcess(FixedNum cur_time, FixedNum tick) override;
  void DropCallbacks() override { notify_ = nullptr; }

 private:
  WatchedSprite from_;
  WatchedSprite to_;
  ReachNotify notify_;
  FixedNum speed_;
  FixedVec2 from_pos_;
  FixedNum from_altitude_;
  FixedVec2 fixed_target_;
  FixedVec2 position_;
  FixedNum altitude_;
  FixedVec2 to_target_;  // as of the last logic step
  engine::Quaternion rotation_;
  bool stopped_ = false;
};

}  // namespace tz
