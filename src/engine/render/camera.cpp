/*
 * Converts between world, camera and screen space, and keeps the render loop's list of enabled
 * cameras. The view matrix comes from the transform and the projection from the lens settings and
 * the aspect, unless one was set by hand. The screen conversions build on these two, so they
 * follow such overrides as well. Drawing itself is left to the render loop.
 */
#include "engine/render/camera.h"

#include "engine/device/device.h"
#include "engine/object/type_builder.h"
#include "engine/render/render_loop.h"
#include "engine/scene/game_object.h"

namespace engine {

ENGINE_TYPE(Camera, "Engine.Camera") {
  type.Field<&Camera::clear_flags_>("clearFlags");
  type.Field<&Camera::background_color_>("backgroundColor");
  type.Field<&Camera::depth_>("depth");
  type.Field<&Camera::culling_mask_>("cullingMask");
  type.Field<&Camera::orthographic_>("orthographic");
  type.Field<&Camera::orthographic_size_>("orthographicSize");
  type.Field<&Camera::field_of_view_>("fieldOfView");
  type.Field<&Camera::near_clip_plane_>("nearClipPlane");
  type.Field<&Camera::far_clip_plane_>("farClipPlane");
  type.Field<&Camera::target_texture_>("targetTexture");
}

Handle<Camera> Camera::main() {
  // Cameras join this list at its end when enabled, and the first match is returned.
  for (Camera* const camera : RenderLoop::Get().cameras()) {
    if (camera->game_object().tag() == "MainCamera") return camera;
  }
  return nullptr;
}

Vector2 Camera::pixel_size() const {
  if (target_texture_) return target_texture_->size();
  return {Device::Get().screen_width, Device::Get().screen_height};
}

float Camera::aspect() const { return aspect_ ? *aspect_ : pixel_size().x / pixel_size().y; }

Matrix4 Camera::world_to_camera() const {
  if (world_to_camera_) return *world_to_camera_;
  // The scale of -1 turns the transform's forward, +z, into camera space's -z: a point 5 units
  // ahead gets z = -5. The transform's own scale plays no part.
  return Inverse(Trs(transform().position(), transform().rotation(), {1, 1, -1}));
}

Matrix4 Camera::projection() const {
  if (projection_) return *projection_;
  const float near = near_clip_plane_, far = far_clip_plane_;
  // Half the height seen, at any distance when orthographic, else at distance 1. A field of view
  // of 60 degrees gives tan(30°), about 0.577, so y is scaled by about 1.73.
  const float half_height =
      orthographic_ ? orthographic_size_ : std::tan(field_of_view_ * kDeg2Rad / 2);
  Matrix4 matrix;
  matrix[0][0] = 1 / (half_height * aspect());
  matrix[1][1] = 1 / half_height;
  if (orthographic_) {
    matrix[2][2] = 2 / (near - far);
    matrix[3][2] = (near + far) / (near - far);
  } else {
    // Indexes are column first. The -1 puts the distance, -z, into w, and dividing by it makes far
    // things small. Depth comes out as -1 at the near plane and 1 at the far plane.
    matrix[2] = {0, 0, (near + far) / (near - far), -1};
    matrix[3] = {0, 0, 2 * near * far / (near - far), 0};
  }
  return matrix;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector4 seen = world_to_camera() * Vector4(world, 1);
  const Vector4 clip = projection() * seen;
  // In perspective, w is 0 for points level with the camera, which have no place on the screen.
  if (clip.w == 0) return {};
  // Maps -1..1 to pixels: 0.5 on a width of 1920 is 1440. A negative z in the result means a point
  // behind the camera.
  return {(Vector2(clip) / clip.w + 1.0f) / 2.0f * pixel_size(), -seen.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  // Solves the projection's first two rows at the known depth. Inverting all of it would lose
  // precision with a distant far plane.
  const Matrix4 matrix = projection();
  // The point straight ahead at that depth supplies w and any sideways offset of the projection.
  // Its first two rows must not mix x and y.
  const Vector4 on_axis = matrix * Vector4(0, 0, -screen.z, 1);
  const Vector2 clip = (Vector2(screen) / pixel_size() * 2.0f - 1.0f) * on_axis.w;
  const Vector2 seen = (clip - Vector2(on_axis)) / Vector2(matrix[0][0], matrix[1][1]);
  return MultiplyPoint(Inverse(world_to_camera()), {seen, -screen.z});
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  // Taking two depths on the same pixel serves both projections: the rays spread out in
  // perspective and run parallel when orthographic.
  const Vector3 origin = ScreenToWorldPoint({screen, near_clip_plane_});
  return {origin, Normalized(ScreenToWorldPoint({screen, far_clip_plane_}) - origin)};
}

void Camera::Render() { RenderLoop::Get().Draw(*this); }

void Camera::OnEnable() { RenderLoop::Get().cameras_.push_back(this); }
// The list holds plain pointers, so a camera has to leave it when disabled.
void Camera::OnDisable() { std::erase(RenderLoop::Get().cameras_, this); }

}  // namespace engine
