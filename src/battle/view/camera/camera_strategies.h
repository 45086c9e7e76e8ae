#pragma once

#include <memory>

#include "battle/view/anchors/model_anchor.h"
#include "battle/view/camera/camera_strategy.h"

namespace tz {

class Entity;

// A fixed place and direction.
class TargetCameraStrategy : public ICameraTruckStrategy {
 public:
  TargetCameraStrategy(engine::Vector3 position, engine::Vector3 header)
      : target_{position, engine::Normalized(header)} {}

  void Render(FakeTruckCamera& camera, float /*cur_time*/, float /*tick*/) override {
    camera = target_;
  }

 private:
  FakeTruckCamera target_;
};

// Looks at a fixed point from an offset; with `is_rotate`, from the opposite side. Unlike a
// TargetCameraStrategy, it takes the forward as it comes, unnormalised.
class FollowCellCameraStrategy : public ICameraTruckStrategy {
 public:
  FollowCellCameraStrategy(engine::Vector3 point, engine::Vector3 offset, bool is_rotate)
      : target_{CameraPlace(point, offset, is_rotate),
                LookingAt(point, offset, is_rotate).forward} {}

  void Render(FakeTruckCamera& camera, float /*cur_time*/, float /*tick*/) override {
    camera = target_;
  }

 private:
  FakeTruckCamera target_;
};

// Goes where an anchor puts an entity of the strategy's own. The render list steps that entity too,
// so the anchor gets two frame steps a frame.
class AnchorCameraStrategy : public ICameraTruckStrategy {
 public:
  explicit AnchorCameraStrategy(AnchorPtr anchor) : anchor_(std::move(anchor)) {}

  void Start(FakeTruckCamera camera, float cur_time) override;
  void Render(FakeTruckCamera& camera, float cur_time, float tick) override;
  void End() override;

 private:
  AnchorPtr anchor_;
  std::shared_ptr<Entity> follower_;
};

// Moves the camera up and down, turning once it is past `range`. Good for one use.
class ShakeCameraStrategy : public ICameraBranchStrategy {
 public:
  ShakeCameraStrategy(float duration, float range) : duration_(duration), range_(range) {}

  void Start(FakeBranchCamera camera, float /*cur_time*/) override { start_ = camera.position; }
  bool Render(FakeBranchCamera& camera, float cur_time, float tick) override;

 private:
  float duration_;
  float range_;
  float speed_ = 4;
  float elapsed_ = 0;
  float displacement_ = 0;
  engine::Vector3 start_;
};

}  // namespace tz
