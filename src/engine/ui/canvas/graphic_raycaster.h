#pragma once

#include "engine/ui/canvas/canvas.h"

namespace engine {

// Lets the pointer hit what the canvas on its object draws.
class GraphicRaycaster : public UiComponent {
  ENGINE_OBJECT(GraphicRaycaster, UiComponent)

 public:
  // Whether a graphic seen from behind lets the pointer through.
  bool ignore_reversed_graphics() const { return ignore_reversed_graphics_; }
  void set_ignore_reversed_graphics(bool ignore) { ignore_reversed_graphics_ = ignore; }

  // The topmost graphic that takes the pointer there, as of the last canvas update. Null for none.
  Graphic* Raycast(const Canvas& canvas, Vector2 screen_point) const;

 private:
  bool ignore_reversed_graphics_ = true;
};

}  // namespace engine
