/*
 * Finds the canvas that governs a place in the hierarchy and fits root canvases to their screen or
 * camera. Root and sorting canvas are looked up through the parents at each call, not cached, so
 * they follow changes of the hierarchy. Fit chooses between Cover, which saves the rectangle's own
 * placement before replacing it, and StopCovering, which gives it back. What affects which
 * canvases there are, or their order, is reported to CanvasSystem.
 */
#include "engine/ui/canvas/canvas.h"

#include <algorithm>

#include "base/error.h"
#include "engine/device/device.h"
#include "engine/object/type_builder.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/canvas/canvas_system.h"

namespace engine {
namespace {

// A layer's id is its index here, so a change of order would change what stored ids mean.
constexpr std::string_view kSortingLayers[] = {"Default", "Top"};

}  // namespace

ENGINE_TYPE(Canvas, "Engine.Canvas") {
  type.Field<&Self::render_mode_, &Self::set_render_mode>("renderMode");
  type.Field<&Self::world_camera_, &Self::set_world_camera>("worldCamera");
  type.Field<&Self::plane_distance_, &Self::set_plane_distance>("planeDistance");
  type.Field<&Self::override_sorting_, &Self::set_override_sorting>("overrideSorting");
  type.Field<&Self::sorting_order_>("sortingOrder");
  type.Field<&Self::sorting_layer_id_>("sortingLayerID");
}

Canvas* Canvas::Nearest(const Transform* transform) {
  for (; transform; transform = transform->parent().get()) {
    for (Component* const component : transform->game_object().components()) {
      // Comparing the type is enough since the class is final. A disabled canvas is passed over,
      // and what lies below it belongs to the next one above.
      if (&component->type() == &StaticType() && component->enabled()) {
        return static_cast<Canvas*>(component);
      }
    }
  }
  return nullptr;
}

void Canvas::InvalidateAt(const Transform& transform) {
  if (Canvas* const canvas = Nearest(&transform)) canvas->sorting_canvas().draw_list_.Invalidate();
}

Canvas& Canvas::root_canvas() const {
  const Canvas* const above = parent_canvas();
  return above ? above->root_canvas() : const_cast<Canvas&>(*this);
}

Canvas& Canvas::sorting_canvas() const {
  // An override ends the climb at this canvas, as does having no canvas above.
  const Canvas* const above = override_sorting_ ? nullptr : parent_canvas();
  return above ? above->sorting_canvas() : const_cast<Canvas&>(*this);
}

// A nested canvas stores the mode too, but render_mode() reads the root's, so the value counts
// only once this canvas is a root itself.
void Canvas::set_render_mode(RenderMode mode) {
  render_mode_ = mode;
  Fit();
}

void Canvas::set_world_camera(Handle<Camera> camera) {
  world_camera_ = std::move(camera);
  Fit();
}

void Canvas::set_plane_distance(float distance) {
  plane_distance_ = distance;
  Fit();
}

bool Canvas::is_overlay() const {
  const Canvas& root = root_canvas();
  if (root.render_mode_ == RenderMode::ScreenSpaceCamera) return !root.world_camera_;
  return root.render_mode_ != RenderMode::WorldSpace;
}

bool Canvas::IsDrawnBy(const Camera& camera) const {
  if (is_overlay() || !camera.SeesLayer(root_canvas().game_object().layer())) return false;
  // A camera canvas without its camera counts as an overlay and has been turned away above.
  return render_mode() == RenderMode::WorldSpace || world_camera() == &camera;
}

Handle<Camera> Canvas::event_camera() const {
  if (is_overlay()) return nullptr;
  return world_camera() ? world_camera() : Camera::main();
}

void Canvas::set_override_sorting(bool override_sorting) {
  if (std::exchange(override_sorting_, override_sorting) == override_sorting) return;
  if (active_and_enabled()) CanvasSystem::Get().InvalidateCanvases();
}

std::string Canvas::sorting_layer_name() const {
  // The cast makes a negative id a huge one, so a single comparison covers both ends of the table.
  const auto id = static_cast<size_t>(sorting_layer_id());
  return std::string(id < std::size(kSortingLayers) ? kSortingLayers[id] : "");
}

void Canvas::set_sorting_layer_name(std::string_view name) {
  const auto* const found = std::ranges::find(kSortingLayers, name);
  if (found == std::end(kSortingLayers)) base::Throw("there is no sorting layer \"{}\"", name);
  sorting_layer_id_ = static_cast<int>(found - kSortingLayers);
}

void Canvas::Fit() {
  if (!active_and_enabled()) return;
  // Also undoes an earlier fit when the canvas has since become nested or gone to world space.
  if (!is_root_canvas() || render_mode_ == RenderMode::WorldSpace) return StopCovering();

  const Device& device = Device::Get();
  // The camera is there in the second case: for a root in a screen mode, not being an overlay
  // means having one.
  const Vector2 pixels = is_overlay() ? Vector2(device.screen_width, device.screen_height)
                                      : world_camera_->pixel_size();
  // Keeps the last fit while there is nothing to cover, and keeps Cover from dividing by a height
  // of 0.
  if (pixels.x < 1 || pixels.y < 1) return;
  const Handle<CanvasScaler> scaler = GetComponent<CanvasScaler>();
  const float scale = scaler && scaler->enabled() ? scaler->ScaleFor(pixels) : 1;
  // Stored before Cover, which divides by it, while the graphics are told afterwards, when the
  // rectangle already matches.
  const bool rescaled = std::exchange(scale_factor_, scale) != scale;
  Cover(pixels);
  if (rescaled) TellScaleChanged();
}

void Canvas::Cover(Vector2 pixels) {
  RectTransform& own = rect_transform();
  // Only the first run saves. Fit comes every frame, and a later run would take the covering
  // placement for the canvas's own.
  if (!own_placement_) {
    own_placement_ = {own.anchor_min(),    own.anchor_max(),           own.pivot(),
                      own.size_delta(),    own.anchored_position_3d(), own.local_scale(),
                      own.local_rotation()};
  }

  Vector3 center{pixels / 2.0f, 0};
  Quaternion rotation;
  float pixel = 1;  // in world units
  if (!is_overlay()) {
    const Camera& camera = *world_camera_;
    const float half_height =
        camera.orthographic() ? camera.orthographic_size()
                              : plane_distance_ * std::tan(camera.field_of_view() * kDeg2Rad / 2);
    // The height in view at the plane's distance, shared among the pixels. With a field of view of
    // 60 degrees, a distance of 100 and 1080 pixels, half the height is 57.7 and a pixel about
    // 0.107 units. For an overlay a pixel stays 1 unit.
    pixel = 2 * half_height / pixels.y;
    center = camera.transform().position() + camera.transform().forward() * plane_distance_;
    rotation = camera.transform().rotation();
  }

  own.SetAnchors({}, {});
  own.set_pivot({0.5f, 0.5f});
  // The scale divided out here comes back in the local scale below: 1920 by 1080 pixels at a scale
  // of 2 make a rectangle of 960 by 540 units, each drawn 2 pixels wide.
  own.set_size_delta(pixels / scale_factor_);
  const Handle<Transform> parent = own.parent();
  // The parent's scale is divided out, so the size in the world does not depend on where the
  // canvas hangs.
  own.set_local_scale(Vector3(pixel * scale_factor_) /
                      (parent ? parent->lossy_scale() : Vector3(1)));
  if (!is_overlay() && world_camera_->transform().IsChildOf(own)) {
    // Following a camera that it carries along would never end, so the camera steps back instead.
    Transform& camera = world_camera_->transform();
    // A camera on the canvas's own object cannot stand back from it, so only size and scale are
    // set.
    if (&camera == &own) return;
    camera.set_rotation(own.rotation());
    camera.set_position(own.position() - own.forward() * plane_distance_);
    return;
  }
  own.set_rotation(rotation);
  own.set_position(center);
}

void Canvas::StopCovering() {
  // Emptying the saved placement makes a second call do nothing, and a canvas that has not covered
  // anything is left alone.
  const std::optional<Placement> was = std::exchange(own_placement_, std::nullopt);
  if (!was) return;
  scale_factor_ = 1;
  RectTransform& own = rect_transform();
  own.SetAnchors(was->anchor_min, was->anchor_max);
  own.set_pivot(was->pivot);
  own.set_size_delta(was->size_delta);
  own.set_anchored_position_3d(was->position);
  own.set_local_scale(was->scale);
  own.set_local_rotation(was->rotation);
}

void Canvas::TellScaleChanged() {
  for (const Handle<Graphic>& graphic : game_object().GetComponentsInChildren<Graphic>()) {
    // The handle is checked because an earlier callback may have destroyed this graphic.
    if (graphic) graphic->OnCanvasScaleChanged();
  }
}

void Canvas::OnEnable() {
  CanvasSystem::Get().Add(*this);
  Fit();
}

void Canvas::OnDisable() {
  draw_list_.Clear();
  CanvasSystem::Get().Remove(*this);
}

void Canvas::OnDestroy() { CanvasSystem::Get().InvalidateCanvases(); }

void Canvas::OnParentChanged() {
  if (active_and_enabled()) CanvasSystem::Get().InvalidateCanvases();
  // Runs for an inactive canvas too: Fit then returns by itself, but one moved under another
  // canvas still gets its own placement back.
  is_root_canvas() ? Fit() : StopCovering();
}

}  // namespace engine
