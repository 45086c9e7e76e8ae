#pragma once

#include "battle/view/anchors/model_anchor.h"
#include "battle/view/anchors/sprite_track.h"

namespace tz {

// Trails its owner, settles within `radius` behind it, and bobs in the air.
class SpritePetAnchor : public BasicModelAnchor {
 public:
  SpritePetAnchor(int sprite_id, float radius)
      : owner_(WatchSprite(sprite_id)), radius_(FixedNum::FromFloat(radius)) {}

  engine::Vector3 position() override;
  engine::Quaternion rotation() override;
  void OnAttach() override;
  bool OnRender(float cur_time, float tick) override;

 private:
  void JumpBehindOwner();
  void Walk(FixedNum seconds);
  void Bob(FixedNum seconds);

  WatchedSprite owner_;
  FixedNum radius_;
  FixedVec2 position_;
  FixedVec2 landing_;
  FixedVec2 header_;
  FixedNum altitude_;
  bool rising_ = false;
};

}  // namespace tz
