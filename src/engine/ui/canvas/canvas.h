#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/ui/canvas/draw_list.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
ENUM_NAMES(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace);

// Draws the graphics on its object and below, in the order of the hierarchy. A root canvas in
// screen space sizes and places its own rectangle to cover the screen. A nested one takes mode,
// camera and scale from its root, and is drawn as part of its parent unless it overrides sorting.
class Canvas final : public UiComponent {
  ENGINE_OBJECT(Canvas, UiComponent)

 public:
  // The nearest enabled canvas at a transform or above it, or null.
  static Canvas* Nearest(const Transform* transform);

  // What is drawn at that place of the hierarchy has changed.
  static void InvalidateAt(const Transform& transform);

  bool is_root_canvas() const { return !parent_canvas(); }
  Canvas& root_canvas() const;
  Canvas& sorting_canvas() const;  // the one whose list draws this one's graphics

  RenderMode render_mode() const { return root_canvas().render_mode_; }
  void set_render_mode(RenderMode mode);
  const Handle<Camera>& world_camera() const { return root_canvas().world_camera_; }
  void set_world_camera(Handle<Camera> camera);
  void set_plane_distance(float distance);

  // An overlay is drawn last and without a camera: its world coordinates are screen pixels. A
  // camera canvas is one too while it lacks its camera.
  bool is_overlay() const;

  // Whether that camera draws it: its own for a camera canvas, any for a world one, given the
  // layer.
  bool IsDrawnBy(const Camera& camera) const;

  // Empty for an overlay; the main camera for a world canvas without its own.
  Handle<Camera> event_camera() const;

  // Screen pixels to a unit of the root canvas.
  float scale_factor() const { return root_canvas().scale_factor_; }

  // Canvases are drawn by layer, then order, then their place in the hierarchy.
  bool override_sorting() const { return override_sorting_; }
  void set_override_sorting(bool override_sorting);
  int sorting_order() const { return sorting_canvas().sorting_order_; }
  void set_sorting_order(int order) { sorting_order_ = order; }
  int sorting_layer_id() const { return sorting_canvas().sorting_layer_id_; }
  void set_sorting_layer_id(int id) { sorting_layer_id_ = id; }

  // "Default" is layer 0 and "Top" layer 1; other layers have no name.
  std::string sorting_layer_name() const;
  void set_sorting_layer_name(std::string_view name);

  DrawList& draw_list() { return draw_list_; }
  const DrawList& draw_list() const { return draw_list_; }

  // Brings a root's rectangle in line with the screen, its scaler and its camera. Runs every frame.
  void Fit();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnParentChanged() override;
  void OnDescendantsReordered() override { draw_list_.Invalidate(); }

 private:
  struct Placement {
    Vector2 anchor_min, anchor_max, pivot, size_delta;
    Vector3 position, scale;
    Quaternion rotation;
  };

  Canvas* parent_canvas() const { return Nearest(transform().parent().get()); }
  void Cover(Vector2 pixels);
  void StopCovering();
  void TellScaleChanged();

  RenderMode render_mode_ = RenderMode::ScreenSpaceOverlay;
  Handle<Camera> world_camera_;
  float plane_distance_ = 100;
  bool override_sorting_ = false;
  int sorting_order_ = 0;
  int sorting_layer_id_ = 0;

  float scale_factor_ = 1;
  DrawList draw_list_{*this};

  // How the rectangle was before it covered the screen. A screen that is made first and put under
  // the interface root afterwards gets that back.
  std::optional<Placement> own_placement_;
};

}  // namespace engine
