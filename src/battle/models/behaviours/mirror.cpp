/*
 * Draws, for each camera about to draw the mirror's object, the scene as seen from the other side
 * of the mirror plane, into a texture that it then sets on the object's material.
 * OnWillRenderObject drives the steps: it makes sure of the texture, finds or makes the hidden
 * camera paired with the viewer, and draws with it. The drawing sets off the same callback on
 * other mirrors, so a process-wide flag turns those calls away. Texture and cameras are made on
 * demand and given up in OnDisable.
 */
#include "battle/models/behaviours/mirror.h"

#include <string>
#include <utility>

#include "base/process_state.h"
#include "engine/object/type_builder.h"
#include "engine/scene/game_object.h"

namespace tz {
namespace {

using engine::Camera;
using engine::Matrix4;
using engine::Vector3;
using engine::Vector4;

constexpr engine::PropertyId kReflection = "_Ref";
constexpr int kWaterLayer = 4;
constexpr int kDepthBits = 16;

// Exists while some mirror draws its reflection.
class ReflectionPass {
 public:
  static bool UnderWay() { return base::ProcessState<State>::Get().under_way; }

  // The flag is no counter: a second pass ending inside the first would clear it too early.
  // UnderWay must be asked before a pass is made.
  ReflectionPass() { base::ProcessState<State>::Get().under_way = true; }
  ~ReflectionPass() { base::ProcessState<State>::Get().under_way = false; }

 private:
  struct State {
    bool under_way = false;
  };
};

// A plane is its unit normal, and the w for which normal . point + w is 0 on it.
Vector4 PlaneThrough(Vector3 point, Vector3 normal) {
  return {normal, -engine::Dot(point, normal)};
}

// Moves a point p by -2 * (normal . p + w) along the normal, which is twice its distance to the
// plane. For the plane y = 1, (0, 1, 0, -1), a point at height 3 goes to 3 - 2 * 2 = -1.
Matrix4 ReflectionAcross(Vector4 plane) {
  Matrix4 matrix;
  for (int column = 0; column < 4; ++column) {
    matrix[column] -= Vector4(Vector3(plane), 0) * (2 * plane[column]);
  }
  return matrix;
}

float Sign(float number) { return number > 0 ? 1 : number < 0 ? -1 : 0; }

// Moves the near plane onto `plane`, given in camera space, so nothing behind the mirror is drawn.
Matrix4 WithNearPlane(Matrix4 projection, Vector4 plane) {
  // The far corner of the view volume on the side the plane faces, taken from clip space back to
  // camera space.
  const Vector4 corner = engine::Inverse(projection) * Vector4(Sign(plane.x), Sign(plane.y), 1, 1);
  const float reach = engine::Dot(Vector3(plane), Vector3(corner)) + plane.w * corner.w;
  for (int column = 0; column < 4; ++column) {
    // Replaces the depth row so that z + w is 0 on the plane, which makes it the near limit.
    // Dividing by `reach` gives 2 at the corner, so its depth stays at the far limit of 1.
    projection[column].z = plane[column] * 2 / reach - projection[column].w;
  }
  return projection;
}

void CopySettings(const Camera& from, Camera& to) {
  to.set_clear_flags(from.clear_flags());
  to.set_background_color(from.background_color());
  to.set_near_clip_plane(from.near_clip_plane());
  to.set_far_clip_plane(from.far_clip_plane());
  to.set_orthographic(from.orthographic());
  to.set_orthographic_size(from.orthographic_size());
  to.set_field_of_view(from.field_of_view());
  to.set_aspect(from.aspect());
}

void DestroyWithObject(const engine::Handle<Camera>& camera) {
  if (camera) engine::DestroyImmediate(camera->game_object());
}

}  // namespace

// The texture and the cameras are not among the fields: they are made at run time.
ENGINE_TYPE(Lumex_Mirror, "Lumex_Mirror") {
  type.Field<&Self::disable_pixel_lights_>("m_DisablePixelLights");
  type.Field<&Self::texture_size_>("m_TextureSize");
  type.Field<&Self::clip_plane_offset_>("m_ClipPlaneOffset");
  type.Field<&Self::flat_>("m_IsFlatMirror");
  type.Field<&Self::reflect_layers_>("m_ReflectLayers");
  type.Field<&Self::texture_made_at_>("m_OldReflectionTextureSize");
}

void Lumex_Mirror::OnWillRenderObject(Camera& camera) {
  const engine::Handle<engine::Material> material =
      GetComponent<engine::Renderer>()->shared_material();
  if (!material || ReflectionPass::UnderWay()) return;
  const ReflectionPass pass;

  EnsureTexture();
  DrawReflection(camera, ReflectionCameraOf(camera));
  if (material->HasProperty(kReflection)) material->SetTexture(kReflection, texture_);
}

void Lumex_Mirror::EnsureTexture() {
  // The size alone proves nothing, as it is a registered field and may be filled in while there is
  // no texture yet.
  if (texture_ && texture_made_at_ == texture_size_) return;
  engine::DestroyImmediate(texture_);
  texture_ = engine::New<engine::RenderTexture>(texture_size_, texture_size_, kDepthBits);
  texture_made_at_ = texture_size_;
  texture_->set_name("__MirrorReflection" + std::to_string(id()));
}

Camera& Lumex_Mirror::ReflectionCameraOf(Camera& viewer) {
  std::erase_if(cameras_, [](const CameraPair& pair) {
    // Destroying the camera empties its handle, so the test below drops the pair, as it does when
    // the reflection camera itself has gone.
    if (!pair.viewer) DestroyWithObject(pair.reflection);
    return !pair.reflection;
  });
  for (const CameraPair& pair : cameras_) {
    if (pair.viewer.get() == &viewer) return *pair.reflection;
  }

  engine::GameObject& holder = engine::GameObject::Create(
      "Lumex_Mirror Refl Camera id" + std::to_string(id()) + " for " + std::to_string(viewer.id()));
  Camera& reflection = holder.AddComponent<Camera>();
  reflection.set_enabled(false);  // it is drawn by hand
  reflection.set_invert_culling(true);
  cameras_.push_back({viewer, reflection});
  return reflection;
}

void Lumex_Mirror::DrawReflection(const Camera& viewer, Camera& reflection) const {
  const Vector3 eye = viewer.transform().position();
  const Vector3 normal =
      flat_ ? transform().up() : engine::Normalized(transform().position() - eye);
  // The offset shifts the plane along the normal, for the mirroring and the clipping alike: a flat
  // mirror at height 2 with 0.07 reflects at 2.07.
  const Vector3 surface = transform().position() + normal * clip_plane_offset_;
  const Matrix4 mirroring = ReflectionAcross(PlaneThrough(surface, normal));
  const Matrix4 view = viewer.world_to_camera() * mirroring;
  const Vector4 near_plane = PlaneThrough(engine::MultiplyPoint(view, surface),
                                          engine::Normalized(engine::MultiplyVector(view, normal)));

  CopySettings(viewer, reflection);
  reflection.set_world_to_camera(view);
  reflection.set_projection(WithNearPlane(viewer.projection(), near_plane));
  // Takes out layer 4 whatever the field says: 24, layers 3 and 4, becomes 8, layer 3 alone.
  reflection.set_culling_mask(reflect_layers_ & ~(1 << kWaterLayer));
  reflection.set_target_texture(texture_);

  const Vector3 angles = viewer.transform().euler_angles();
  reflection.transform().set_euler_angles({0, angles.y, angles.z});
  reflection.transform().set_position(engine::MultiplyPoint(mirroring, eye));
  // For an orthographic viewer nothing is drawn, and the texture keeps what it held.
  if (!reflection.orthographic()) reflection.Render();
  reflection.transform().set_position(eye);
}

void Lumex_Mirror::OnDisable() {
  RenderWatcher::OnDisable();
  // The members are emptied before their objects are destroyed. The next draw finds no texture and
  // no pairs, and builds them anew.
  engine::DestroyImmediate(std::exchange(texture_, nullptr));
  for (const CameraPair& pair : std::exchange(cameras_, {})) DestroyWithObject(pair.reflection);
}

}  // namespace tz
