#include "battle/view/camera/follow_player_camera_strategy.h"

#include "battle/view/view_space.h"
#include "battle/world/objects/tz_sprite_obj.h"

namespace tz {
namespace {

// The divisor is below the duration, so at first the camera swings a little past the joystick.
constexpr RolePrediction::Blend kBlend{.duration = 3, .moving_divisor = FixedNum::FromFloat(2.5)};

}  // namespace

void FollowPlayerCameraStrategy::Start(FakeTruckCamera /*camera*/, float /*cur_time*/) {
  if (sprite_) prediction_.Reset(*sprite_);
}

void FollowPlayerCameraStrategy::Render(FakeTruckCamera& camera, float /*cur_time*/, float tick) {
  if (!sprite_) return;
  prediction_.Advance(*sprite_, tick, kBlend);
  const engine::Vector3 role = ViewPoint(prediction_.position(), prediction_.track().altitude());
  camera = LookingAt(role, offset_, is_rotate_);
}

void FollowPlayerCameraStrategy::OnProcess(FakeTruckCamera /*camera*/, FixedNum /*cur_time*/,
                                           FixedNum tick) {
  if (sprite_ && !sprite_->valid()) sprite_ = nullptr;
  if (sprite_) prediction_.Record(*sprite_, tick);
}

}  // namespace tz
