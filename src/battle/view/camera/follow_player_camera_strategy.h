#pragma once

#include "battle/view/anchors/role_prediction.h"
#include "battle/view/camera/camera_strategy.h"

namespace tz {

// Follows a sprite at an offset; with `is_rotate`, from the opposite side. With `new_forecast` it
// runs ahead along the joystick, much as the role's own model does. Without a sprite the camera
// stays where it is.
class FollowPlayerCameraStrategy : public ICameraTruckStrategy {
 public:
  FollowPlayerCameraStrategy(int sprite_id, float x, float y, float z, float /*height*/,
                             bool is_rotate, bool new_forecast)
      : FollowPlayerCameraStrategy(sprite_id, x, y, z, is_rotate, new_forecast) {}
  FollowPlayerCameraStrategy(int sprite_id, float x, float y, float z, bool is_rotate,
                             bool new_forecast)
      : sprite_(WatchSprite(sprite_id)),
        offset_(x, y, z),
        is_rotate_(is_rotate),
        new_forecast_(new_forecast) {}

  void SetInput(int x, int y) { prediction_.SetInput(x, y); }
  void SetIsMoveState(bool moving) { prediction_.set_moving(moving && new_forecast_); }

  void Start(FakeTruckCamera camera, float cur_time) override;
  void Render(FakeTruckCamera& camera, float cur_time, float tick) override;
  void OnProcess(FakeTruckCamera camera, FixedNum cur_time, FixedNum tick) override;

 private:
  WatchedSprite sprite_;
  engine::Vector3 offset_;
  bool is_rotate_;
  bool new_forecast_;
  RolePrediction prediction_{/*moving=*/false};  // while not moving, it only follows the world
};

}  // namespace tz
