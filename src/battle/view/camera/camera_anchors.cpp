/*
 * Works out where a camera stands relative to a sprite. The base class reads the sprite's current
 * place, while FrameCameraAnchor overrides sprite_point to read a SpriteTrack, which is reset on
 * attaching, measured each logic step and advanced each frame.
 */
#include "battle/view/camera/camera_anchors.h"

#include "battle/view/camera/camera_strategy.h"
#include "battle/view/view_space.h"
#include "battle/world/objects/tz_sprite_obj.h"
#include "core/utils/utils_game_obj.h"

namespace tz {

using engine::Vector3;

Vector3 CameraAnchor::RotateRound(Vector3 position, Vector3 center, Vector3 axis, float degrees) {
  return UtilsGameObj::RotateRound(position, center, axis, degrees);
}

Vector3 CameraAnchor::position() {
  // Without a sprite the camera goes to the origin; sprite_point relies on this check and does
  // none itself.
  return sprite_ ? CameraPlace(sprite_point(), offset_, is_rotate_) : Vector3();
}

Vector3 CameraAnchor::sprite_point() const {
  return ViewPoint(sprite_->position(), sprite_->altitude());
}

void FrameCameraAnchor::OnAttach() {
  if (sprite_) track_.Reset(*sprite_);
}

void FrameCameraAnchor::OnProcess(FixedNum /*cur_time*/, FixedNum tick) {
  // A step shorter than the sprite's own speed would cover is still glided at that speed; the next
  // step puts the place right.
  if (sprite_) track_.Record(*sprite_, tick, /*least_speed=*/sprite_->speed());
}

bool FrameCameraAnchor::OnRender(float /*cur_time*/, float tick) {
  track_.Advance(tick);
  return true;
}

}  // namespace tz
