#pragma once

#include "battle/view/anchors/model_anchor.h"
#include "battle/view/anchors/role_prediction.h"
#include "battle/view/anchors/smoothed_rotation.h"

namespace tz {

// The anchor of the player's own role: runs ahead along the joystick, and publishes where it shows
// the role through CopyRoleCenterAnchor. It stops for good when first detached.
class RoleCenterAnchor : public BasicModelAnchor {
 public:
  explicit RoleCenterAnchor(int sprite_id) : sprite_(WatchSprite(sprite_id)) {}

  void SetInput(int x, int y) { prediction_.SetInput(x, y); }
  // A movement begins with a second free of prediction.
  void SetIsMoveSate(bool moving);

  // The seconds that a prediction takes to fade.
  float max_adjust() const { return max_adjust_; }
  void set_max_adjust(float seconds) { max_adjust_ = seconds; }

  engine::Vector3 position() override;
  engine::Quaternion rotation() override;
  void OnAttach() override;
  void OnProcess(FixedNum cur_time, FixedNum tick) override;
  bool OnRender(float cur_time, float tick) override;
  void OnDetach() override { detached_ = true; }

 private:
  WatchedSprite sprite_;
  SmoothedRotation turn_{16};
  bool detached_ = false;
  RolePrediction prediction_{/*moving=*/true};
  FixedVec2 header_at_attach_;
  float max_adjust_ = 2.5f;
};

}  // namespace tz
