#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/matrix.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

// What a camera wipes before it draws: colour and depth, depth alone, or nothing.
enum class CameraClearFlags { SolidColor = 2, Depth = 3, Nothing = 4 };
ENUM_NAMES(CameraClearFlags, SolidColor, Depth, Nothing);

struct Ray {
  Vector3 origin;
  Vector3 direction;  // of length 1
};

// Draws what lies along its transform's forward, to the screen or into a texture. Enabled cameras
// draw every frame, those with a texture first, each group by rising depth.
class Camera : public Component {
  ENGINE_OBJECT(Camera, Component)

 public:
  // The longest-enabled camera whose object is tagged "MainCamera".
  static Handle<Camera> main();

  CameraClearFlags clear_flags() const { return clear_flags_; }
  void set_clear_flags(CameraClearFlags flags) { clear_flags_ = flags; }
  Color background_color() const { return background_color_; }
  void set_background_color(Color color) { background_color_ = color; }
  float depth() const { return depth_; }
  void set_depth(float depth) { depth_ = depth; }

  // One bit a layer.
  int32_t culling_mask() const { return culling_mask_; }
  void set_culling_mask(int32_t mask) { culling_mask_ = mask; }
  bool SeesLayer(int layer) const { return (culling_mask_ >> layer & 1) != 0; }

  bool orthographic() const { return orthographic_; }
  void set_orthographic(bool orthographic) { orthographic_ = orthographic; }
  float orthographic_size() const { return orthographic_size_; }  // half the height seen
  void set_orthographic_size(float size) { orthographic_size_ = size; }
  float field_of_view() const { return field_of_view_; }  // vertical, in degrees
  void set_field_of_view(float degrees) { field_of_view_ = degrees; }
  float near_clip_plane() const { return near_clip_plane_; }
  void set_near_clip_plane(float distance) { near_clip_plane_ = distance; }
  float far_clip_plane() const { return far_clip_plane_; }
  void set_far_clip_plane(float distance) { far_clip_plane_ = distance; }

  const Handle<RenderTexture>& target_texture() const { return target_texture_; }
  void set_target_texture(Handle<RenderTexture> texture) { target_texture_ = std::move(texture); }
  Vector2 pixel_size() const;  // of the target texture, or of the screen

  // These follow the target, the transform and the settings above until they are set. Camera space
  // looks along its -z, and the projection maps depth to [-1, 1].
  float aspect() const;
  void set_aspect(float aspect) { aspect_ = aspect; }
  Matrix4 world_to_camera() const;
  void set_world_to_camera(const Matrix4& matrix) { world_to_camera_ = matrix; }
  Matrix4 projection() const;
  void set_projection(const Matrix4& matrix) { projection_ = matrix; }

  // For a mirrored view, in which front faces wind the other way.
  bool invert_culling() const { return invert_culling_; }
  void set_invert_culling(bool invert) { invert_culling_ = invert; }

  // A screen point is in pixels from the bottom left; its z is the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Ray ScreenPointToRay(Vector2 screen) const;  // from the near plane

  // Draws now, enabled or not.
  void Render();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  CameraClearFlags clear_flags_ = CameraClearFlags::SolidColor;
  Color background_color_{0.19f, 0.3f, 0.47f};
  float depth_ = 0;
  int32_t culling_mask_ = -1;
  bool orthographic_ = false;
  float orthographic_size_ = 5;
  float field_of_view_ = 60;
  float near_clip_plane_ = 0.3f;
  float far_clip_plane_ = 1000;
  Handle<RenderTexture> target_texture_;
  std::optional<float> aspect_;
  std::optional<Matrix4> world_to_camera_;
  std::optional<Matrix4> projection_;
  bool invert_culling_ = false;
};

}  // namespace engine
