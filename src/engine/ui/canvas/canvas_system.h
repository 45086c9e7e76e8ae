#pragma once

#include <cstdint>
#include <vector>

#include "engine/frame_hook.h"
#include "engine/ui/canvas/canvas.h"

namespace engine {

// Brings the canvases up to date once a frame, just before drawing: fits the roots, runs layout,
// builds the meshes that are dirty and patches the draw lists. An idle screen costs time only for
// its canvases.
class CanvasSystem {
 public:
  static CanvasSystem& Get();
  CanvasSystem();

  // The same, now. Does nothing from inside itself.
  void Update();

  // The canvases that have a list to draw, back to front: those of cameras by the cameras' depth,
  // then the overlays. Current after Update.
  const std::vector<Canvas*>& drawn_canvases() const { return drawn_; }

  // Rises whenever graphics have come, gone, moved or changed their size or order: whenever
  // something else may be under a pointer.
  uint64_t revision() const { return revision_; }
  int64_t meshes_built() const { return meshes_built_; }

 private:
  friend class Canvas;
  friend class Graphic;

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  void InvalidateCanvases() { canvases_valid_ = false; }
  void NoteMove() { ++revision_; }
  void Enqueue(Graphic& graphic) { dirty_.push_back(graphic); }

  void RebuildGraphics();
  void RefillGlyphAtlas();
  void ListDrawnCanvases();

  std::vector<Canvas*> enabled_;
  std::vector<Canvas*> drawn_;
  std::vector<Handle<Graphic>> dirty_;
  std::vector<Handle<Graphic>> rebuilding_;
  uint64_t revision_ = 0;
  int64_t meshes_built_ = 0;
  bool canvases_valid_ = true;
  bool updating_ = false;
  FrameHook hook_;
};

}  // namespace engine
