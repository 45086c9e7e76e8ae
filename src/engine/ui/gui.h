#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

struct GuiStyle {
  int font_size = 14;
  bool bold = false;
  Color color = kWhite;
};

// Immediate-mode drawing for debug overlays: over every canvas, and for one frame only.
class Gui {
 public:
  // Call it every frame, up to the late step. `area` is in pixels from the top left of the screen;
  // the text starts at its corner and runs on past its edges.
  static void Label(Rect area, std::string_view text, const GuiStyle& style);
};

}  // namespace engine
