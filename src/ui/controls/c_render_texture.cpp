/*
 * Takes a camera while the widget is enabled, gives it a fresh texture to draw into, and hangs the
 * model under it so that the widget shows the picture. OnDisable destroys the texture and parks
 * the camera, with a model that still hangs under it, in a queue shared by the whole process. The
 * next widget to be enabled takes the camera from there. Drags, hooked up in Start, turn the
 * model.
 */
#include "ui/controls/c_render_texture.h"

#include <fmt/core.h>

#include <deque>

#include "base/process_state.h"
#include "engine/device/console.h"
#include "engine/object/type_builder.h"
#include "engine/ui/events/pointer_event.h"
#include "ui/core/ui_event_listener.h"

namespace tz {
namespace {

constexpr char kModelName[] = "Pre_512001";
constexpr int kWidth = 512;
constexpr int kHeight = 256;
// The minus sign turns a drag of 100 pixels to the right into -50 degrees.
constexpr float kDegreesPerPixel = -0.5f;

struct CameraPool {
  std::deque<engine::Handle<engine::Camera>> cameras;
};

auto& ParkedCameras() { return base::ProcessState<CameraPool>::Get().cameras; }

}  // namespace

ENGINE_TYPE(CRenderTexture, "CRenderTexture") {
  type.Field<&CRenderTexture::target_>("target");
  type.Field<&CRenderTexture::interactable_>("interactable");
}

engine::RenderTexture& CRenderTexture::CreateRenderTexture(int width, int height) {
  return engine::New<engine::RenderTexture>(width, height, 24);
}

engine::Camera& CRenderTexture::CreateRenderCamera() {
  // A parked camera may have been destroyed while it waited, which leaves an empty handle. Such
  // entries are dropped until a live camera turns up or the queue is empty.
  while (!ParkedCameras().empty()) {
    engine::Camera* const parked = ParkedCameras().front().get();
    ParkedCameras().pop_front();
    if (parked) return *parked;
  }
  auto& camera = engine::GameObject::Create("RenderCamera").AddComponent<engine::Camera>();
  camera.set_clear_flags(engine::CameraClearFlags::SolidColor);
  camera.set_background_color(engine::kClear);
  camera.set_orthographic(true);
  camera.set_orthographic_size(1);
  // The model is placed at depth 0 relative to the camera, so the near plane has to lie behind the
  // camera for it to be seen.
  camera.set_near_clip_plane(-10);
  camera.set_far_clip_plane(10);
  camera.set_depth(1);
  return camera;
}

void CRenderTexture::OnEnable() {
  RawImage::OnEnable();
  rect_transform().set_size_delta({kWidth, kHeight});
  camera_ = CreateRenderCamera();
  camera_->set_target_texture(CreateRenderTexture(kWidth, kHeight));
  camera_->set_orthographic_size(1);
  set_texture(camera_->target_texture());
  // A parked camera comes back inactive, and its former texture was destroyed when it was parked.
  // It is switched on only once it has the new one.
  camera_->game_object().SetActive(true);
  PlaceTarget();  // only now is a model that was parked with the camera active again
}

void CRenderTexture::PlaceTarget() {
  // A failed search keeps the target from the field or from an earlier enable, so the warning
  // comes only when there is none at all.
  if (const auto model = engine::GameObject::Find(kModelName)) target_ = model;
  if (!target_) {
    engine::Console::Warning(fmt::format("\"{}\" finds no \"{}\" to show", name(), kModelName));
    return;
  }
  // The camera stands where the interface is, and would take that one's effects into the picture.
  const int own_layer = game_object().layer();
  // -1 sets all bits, and the other value clears just the widget's own layer: layer 5 gives ~32.
  // If the model is on that layer too, masking it out would hide the model as well.
  camera_->set_culling_mask(target_->layer() == own_layer ? -1 : ~(1 << own_layer));
  target_->transform().SetParent(camera_->transform());
  target_->transform().set_local_position({0, -1, 0});
  target_->transform().set_local_scale({1, 1, 1});
}

void CRenderTexture::Start() {
  RawImage::Start();
  UIEventListener::AddDrag(game_object(),
                           [self = engine::Handle(this)](const engine::PointerEvent& event) {
                             if (self) self->Turn(event);
                           });
}

void CRenderTexture::OnDisable() {
  RawImage::OnDisable();
  engine::Destroy(texture());
  // The member is emptied before the camera is parked, so this widget keeps no hold on a camera
  // that another may take.
  const engine::Handle<engine::Camera> camera = std::exchange(camera_, nullptr);
  if (!camera) return;
  ParkedCameras().push_back(camera);
  camera->game_object().SetActive(false);
}

void CRenderTexture::Turn(const engine::PointerEvent& event) {
  if (!target_) return;
  engine::Transform& model = target_->transform();
  const float degrees = event.delta.x * kDegreesPerPixel;
  // Multiplying on the right turns the model about its own up axis, also when it stands tilted.
  model.set_local_rotation(model.local_rotation() * engine::AngleAxis(degrees, engine::kUp));
}

}  // namespace tz
