#include "battle/view/camera/camera_strategies.h"

#include <utility>

#include "battle/view/entity.h"

namespace tz {

void AnchorCameraStrategy::Start(FakeTruckCamera /*camera*/, float /*cur_time*/) {
  if (follower_ || !anchor_) return;
  const std::shared_ptr<Entity> follower = follower_ = Entity::Make();
  follower->AttachFaceAnchor(anchor_);
}

void AnchorCameraStrategy::Render(FakeTruckCamera& camera, float cur_time, float tick) {
  const std::shared_ptr<Entity> follower = follower_;  // the anchor may call a script that ends us
  if (!follower) return;
  follower->Render(cur_time, tick);
  camera = {follower->position(), follower->rotation() * engine::kForward};
}

void AnchorCameraStrategy::End() {
  if (const auto follower = std::exchange(follower_, nullptr)) follower->Destroy();
}

bool ShakeCameraStrategy::Render(FakeBranchCamera& camera, float /*cur_time*/, float tick) {
  elapsed_ += tick;
  if (elapsed_ > duration_) return true;
  // Turning only when heading outward: after a short frame it may still be out of range.
  const bool outward = displacement_ * speed_ > 0;
  if (outward && std::abs(displacement_) > range_) speed_ = -speed_;
  displacement_ += speed_ * tick;
  camera.position = start_ + engine::kUp * displacement_;
  return false;
}

}  // namespace tz
