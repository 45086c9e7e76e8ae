#pragma once

#include "battle/view/anchors/model_anchor.h"
#include "battle/view/anchors/sprite_track.h"

namespace tz {

// Holds a camera at an offset from a sprite, step by step, with a fixed rotation in Euler angles.
// `is_rotate` puts it on the opposite side without turning it.
class CameraAnchor : public BasicModelAnchor {
 public:
  CameraAnchor(int sprite_id, float delta_x, float delta_y, float delta_z, float rotate_x,
               float rotate_y, float rotate_z, bool is_rotate)
      : sprite_(WatchSprite(sprite_id)),
        offset_(delta_x, delta_y, delta_z),
        rotation_(engine::Euler(rotate_x, rotate_y, rotate_z)),
        is_rotate_(is_rotate) {}

  // Backs away along the view, by a distance or by a fraction of the offset's length.
  void Zoom(float distance) { offset_ += rotation_ * zoom_direction() * distance; }
  void ZoomPercentage(float fraction) { Zoom(engine::Magnitude(offset_) * fraction); }

  static engine::Vector3 RotateRound(engine::Vector3 position, engine::Vector3 center,
                                     engine::Vector3 axis, float degrees);

  engine::Vector3 position() override;
  engine::Quaternion rotation() override { return rotation_; }

 protected:
  virtual engine::Vector3 sprite_point() const;
  virtual engine::Vector3 zoom_direction() const { return -engine::kForward; }

  WatchedSprite sprite_;

 private:
  engine::Vector3 offset_;
  engine::Quaternion rotation_;
  bool is_rotate_;
};

// The same, gliding between logic steps. It zooms along the camera's own up.
class FrameCameraAnchor final : public CameraAnchor {
 public:
  using CameraAnchor::CameraAnchor;

  void OnAttach() override;
  void OnProcess(FixedNum cur_time, FixedNum tick) override;
  bool OnRender(float cur_time, float tick) override;

 private:
  engine::Vector3 sprite_point() const override { return track_.view_position(); }
  engine::Vector3 zoom_direction() const override { return engine::kUp; }

  SpriteTrack track_;
};

}  // namespace tz
