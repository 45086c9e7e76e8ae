/*
 * Poses a mark under a sprite, with the place and the turning chosen apart from each other. The
 * own role's mark reads the place published through CopyRoleCenterAnchor, while any other records
 * its sprite in logic steps and advances its own track in frame steps. The type picks the
 * rotation.
 */
#include "battle/view/anchors/sprite_aperture_anchor.h"

#include "battle/view/anchors/copy_role_center_anchor.h"
#include "battle/world/adapters/battle_scene_adapt.h"
#include "battle/world/objects/tz_sprite_obj.h"

namespace tz {

SpriteApertureAnchor::SpriteApertureAnchor(int sprite_id, int aperture_type, bool is_self)
    : RoleCenterAnchor(sprite_id),
      sprite_(WatchSprite(sprite_id)),
      type_(static_cast<ApertureType>(aperture_type)),
      is_self_(is_self) {
  // The inherited attach resets only the base's prediction, so this track gets its start here. For
  // the own role nothing records into it later.
  if (sprite_) track_.Reset(*sprite_);
}

engine::Vector3 SpriteApertureAnchor::position() {
  if (!sprite_) return {};
  return ViewPoint(is_self_ ? CopyRoleCenterAnchor::role_position() : track_.position(),
                   track_.altitude());
}

engine::Quaternion SpriteApertureAnchor::rotation() {
  constexpr float kDegreesPerRead = 3.6f;
  switch (type_) {
    case ApertureType::SpriteHeader:
      return sprite_ ? turn_.Toward(HeadingDirection(sprite_->header())) : engine::Quaternion();
    case ApertureType::Input:
      return engine::LookRotation(input_);
    case ApertureType::Rotation:
      // The step belongs to the read, not to time: 100 reads make a full turn, and reading twice
      // in a frame doubles the speed.
      angle_ = engine::Repeat(angle_ + kDegreesPerRead, 360);
      return engine::AngleAxis(angle_, engine::kUp);
    default:
      return {};
  }
}

void SpriteApertureAnchor::OnProcess(FixedNum /*cur_time*/, FixedNum tick) {
  if (sprite_ && !is_self_) track_.Record(*sprite_, tick, /*least_speed=*/sprite_->speed());
}

void SpriteApertureAnchor::OnDetach() {
  RoleCenterAnchor::OnDetach();
  // The base keeps a flag of its own, so both have to be set.
  detached_ = true;
}

bool SpriteApertureAnchor::OnRender(float cur_time, float tick) {
  if (is_self_) return true;
  if (detached_ || !BattleSceneAdapt::is_start_game()) {
    // The glide rests in both cases: before the start the base's step runs in its place, and after
    // a detach that step returns at once.
    return RoleCenterAnchor::OnRender(cur_time, tick);
  }
  track_.Advance(tick);
  return true;
}

}  // namespace tz
