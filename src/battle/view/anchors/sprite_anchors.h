#pragma once

#include <optional>

#include "battle/view/anchors/model_anchor.h"
#include "battle/view/anchors/smoothed_rotation.h"
#include "battle/view/anchors/sprite_track.h"

// Anchors on a sprite of the world. Without one they stand at the origin, unturned.
namespace tz {

// The sprite as it is, step by step.
class SpriteCenterAnchor : public BasicModelAnchor {
 public:
  explicit SpriteCenterAnchor(int sprite_id) : sprite_(WatchSprite(sprite_id)) {}

  engine::Vector3 position() override;
  engine::Quaternion rotation() override;

 private:
  WatchedSprite sprite_;
};

// The base of the anchors that glide after their sprite.
class TrackingAnchor : public BasicModelAnchor {
 public:
  engine::Vector3 position() override;
  void OnAttach() override;
  void OnProcess(FixedNum cur_time, FixedNum tick) override;
  bool OnRender(float cur_time, float tick) override;

 protected:
  explicit TrackingAnchor(int sprite_id) : sprite_(WatchSprite(sprite_id)) {}

  // Zero without a sprite.
  engine::Vector3 sprite_heading() const;

  WatchedSprite sprite_;
  SpriteTrack track_;
};

// Glides whatever happens, and turns slowly.
class FollowSpriteAnchor : public TrackingAnchor {
 public:
  explicit FollowSpriteAnchor(int sprite_id) : TrackingAnchor(sprite_id) {}

  engine::Quaternion rotation() override { return turn_.Toward(sprite_heading()); }

 private:
  SmoothedRotation turn_{8};
};

// Glides while the battle runs and until it is first detached. Lets go of a destroyed sprite.
class FrameCenterAnchor : public TrackingAnchor {
 public:
  explicit FrameCenterAnchor(int sprite_id) : TrackingAnchor(sprite_id) {}

  engine::Quaternion rotation() override { return turn_.Toward(sprite_heading()); }
  void OnProcess(FixedNum cur_time, FixedNum tick) override;
  bool OnRender(float cur_time, float tick) override;
  void OnDetach() override { detached_ = true; }

 private:
  SmoothedRotation turn_{25};
  bool detached_ = false;
};

// The same, but can spin about the vertical instead of facing the sprite's way.
class SpriteNormalAnchor : public FrameCenterAnchor {
 public:
  using FrameCenterAnchor::FrameCenterAnchor;

  void BuildRotate(float degrees_per_second) { spin_speed_ = degrees_per_second; }

  engine::Quaternion rotation() override;
  bool OnRender(float cur_time, float tick) override;

 private:
  std::optional<float> spin_speed_;
  float angle_ = 0;
};

}  // namespace tz
