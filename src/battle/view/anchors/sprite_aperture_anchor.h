#pragma once

#include "base/enum_names.h"
#include "battle/view/anchors/role_center_anchor.h"

namespace tz {

// How a mark turns: not at all, with its sprite, toward an input, or round and round.
enum class ApertureType { None, SpriteHeader, Input, Rotation };
ENUM_NAMES(ApertureType, None, SpriteHeader, Input, Rotation);

// A mark under a sprite. The own role's stands where the role is shown, at the altitude it was made
// at; any other glides after its sprite while the battle runs.
class SpriteApertureAnchor : public RoleCenterAnchor {
 public:
  SpriteApertureAnchor(int sprite_id, int aperture_type, bool is_self);

  void Input(float x, float z) { input_ = {x, 0, z}; }

  engine::Vector3 position() override;
  engine::Quaternion rotation() override;
  void OnProcess(FixedNum cur_time, FixedNum tick) override;
  bool OnRender(float cur_time, float tick) override;
  void OnDetach() override;

 private:
  // The role-centre state it derives serves only its fallback frame step, attach and detach.
  WatchedSprite sprite_;
  SmoothedRotation turn_{16};
  bool detached_ = false;
  ApertureType type_;
  bool is_self_;
  SpriteTrack track_;
  engine::Vector3 input_;
  float angle_ = 0;
};

}  // namespace tz
