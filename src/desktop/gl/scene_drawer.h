#pragma once

#include <vector>

#include "desktop/gl/canvas_drawer.h"
#include "engine/render/renderer.h"

namespace desktop {

// Draws what one camera sees: solid things first, then see-through things and canvases by sorting
// order and from back to front. Neighbours that differ only in place and numbers share a call.
class SceneDrawer {
 public:
  SceneDrawer(GpuAssets& assets, Programs& programs, CanvasDrawer& canvases)
      : assets_(assets), programs_(programs), canvases_(canvases) {}

  // Into the bound framebuffer. Answers the number of draw calls.
  int Draw(const engine::Camera& camera, const View& view);

 private:
  // What one call has in common.
  struct Batch {
    auto operator<=>(const Batch&) const = default;

    const engine::Shader* shader = nullptr;
    unsigned variant = 0;
    const engine::Mesh* mesh = nullptr;  // null for a range of the frame's own geometry
    size_t first_index = 0;
    size_t index_count = 0;
    engine::Texture* texture = nullptr;
    engine::Texture* reflection = nullptr;
    bool see_through = false;
    bool clockwise = true;
    engine::Canvas* canvas = nullptr;  // when set, nothing else counts
  };

  struct Item {
    Batch batch;
    std::pair<int, int> order;  // the sorting layer, and the order within it
    float distance = 0;
    int64_t id = 0;
    size_t instance = 0;
  };

  void Collect(const engine::Camera& camera, const View& view);
  void AddRenderer(const engine::Renderer& renderer, const engine::Camera& camera, const View& view,
                   float distance);
  void DrawBatch(const Batch& batch, size_t first_instance, size_t count, const View& view);

  GpuAssets& assets_;
  Programs& programs_;
  CanvasDrawer& canvases_;

  // Refilled for each camera.
  std::vector<Item> items_;
  std::vector<Instance> instances_;
  std::vector<Instance> sorted_instances_;
  engine::Geometry geometry_;
  GpuGeometry gpu_geometry_;
  GlBuffer instance_buffer_;
};

}  // namespace desktop
