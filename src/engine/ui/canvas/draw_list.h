#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/ui/graphics/graphic.h"

namespace engine {

class Mask;

struct CanvasVertex {
  // What the colour is multiplied by. Because a vertex says so itself, labels and plain rectangles
  // do not split the batch of the sprites around them.
  enum class Source : uint32_t {
    kTexture,  // the batch's texture at `uv`
    kGlyphs,   // white, with the opacity of GlyphAtlas::texture() at `uv`
    kWhite,
  };

  Vector3 position;  // in the local space of the root canvas
  Color32 color;     // alpha not multiplied in
  Vector2 uv;
  Source source = Source::kWhite;
};

// One draw call: triangles of either winding, blended in order.
struct CanvasBatch {
  // A batch passes only where the stencil equals `mask_depth`. Entering a mask then raises the
  // stencil, and leaving lowers it, wherever the batch is not fully transparent. The stencil is 0
  // before and after every list.
  enum class MaskStep { kNone, kEnter, kLeave };

  Handle<Texture> texture;    // empty when no vertex reads it, or once it is destroyed
  Handle<Material> material;  // empty for "UI/Default"; its own main texture is not used
  std::optional<Rect> clip;   // in the space of the vertices; may be of no size
  MaskStep mask_step = MaskStep::kNone;
  int mask_depth = 0;
  bool writes_color = true;
  size_t first_index = 0;
  size_t index_count = 0;
};

// What a canvas draws, for any renderer. Each graphic has a slot of the buffers, which is patched
// in place when it changes; only a change of order, state or room lays them out again.
class DrawList {
 public:
  struct Range {
    void Include(size_t from, size_t to);
    size_t begin = 0, end = 0;
  };

  explicit DrawList(Canvas& canvas) : canvas_(canvas) {}
  DrawList(const DrawList&) = delete;
  DrawList& operator=(const DrawList&) = delete;

  std::span<const CanvasVertex> vertices() const { return vertices_; }
  std::span<const uint32_t> indices() const { return indices_; }
  std::span<const CanvasBatch> batches() const { return batches_; }

  // The version rises by one with each update that changed the buffers. A copy that is one behind
  // and of the same sizes needs only the changed ranges; any other needs everything.
  uint64_t version() const { return version_; }
  Range changed_vertices() const { return changed_vertices_; }
  Range changed_indices() const { return changed_indices_; }

  // The rest is for the interface system itself.

  void Invalidate() { valid_ = false; }
  void InvalidateClips() { clips_valid_ = false; }
  void Patch(Graphic& graphic);
  bool Update();  // true when it was laid out again, or a mask has moved
  void Clear();

  // In drawing order.
  size_t graphic_count() const { return slots_.size(); }
  Graphic* graphic(size_t index) const { return slots_[index].graphic.get(); }

  // Whether a screen point lies in the rectangle of every mask over that graphic.
  bool PassesMasks(size_t index, Vector2 screen_point, const Handle<Camera>& camera) const;

 private:
  static constexpr int kUnmasked = -1;

  struct Slot {
    Handle<Graphic> graphic;
    int scope;
    size_t batch;
    size_t first_vertex, vertex_room;
    size_t first_index, index_room;
  };

  // What lies under one mask.
  struct Scope {
    Handle<Mask> mask;
    int outer;
    int stencil_depth;
    bool clips;
    std::optional<Rect> clip;
  };

  void Rebuild();
  void Collect(const Transform& transform, int scope);
  void AddSlot(Graphic& graphic, int scope, CanvasBatch batch);
  bool Write(const Slot& slot);
  void UpdateClips();
  int StencilDepth(int scope) const;

  Canvas& canvas_;
  std::vector<CanvasVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<CanvasBatch> batches_;
  uint64_t version_ = 0;
  Range changed_vertices_;
  Range changed_indices_;

  std::vector<Slot> slots_;
  std::vector<Scope> scopes_;
  std::vector<int> batch_scopes_;
  std::vector<size_t> patched_slots_;
  Matrix4 world_to_root_;
  bool valid_ = false;
  bool clips_valid_ = false;
};

}  // namespace engine
