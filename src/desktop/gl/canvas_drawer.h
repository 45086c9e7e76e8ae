#pragma once

#include <unordered_map>

#include "desktop/gl/gpu_assets.h"
#include "desktop/gl/programs.h"
#include "engine/ui/canvas/canvas.h"

namespace desktop {

// Draws canvases' lists, one call a batch, from buffers that are patched as the lists change.
class CanvasDrawer {
 public:
  CanvasDrawer(GpuAssets& assets, Programs& programs) : assets_(assets), programs_(programs) {}

  // Answers the number of draw calls. The depth test is the caller's.
  int Draw(engine::Canvas& canvas, const View& view);

  void DropDestroyed();

 private:
  struct Buffers {
    Buffers();
    void Update(const engine::DrawList& list);

    GlVertexArray array;
    GlBuffer vertices;
    GlBuffer indices;
    uint64_t version = 0;
    size_t vertex_count = 0;
    size_t index_count = 0;
  };

  bool DrawBatch(const engine::CanvasBatch& batch, const engine::Matrix4& to_world,
                 const View& view);

  GpuAssets& assets_;
  Programs& programs_;
  std::unordered_map<engine::Handle<engine::Canvas>, Buffers> buffers_;
};

}  // namespace desktop
