/*
 * Switching a mask, moving it to another parent or showing its graphic invalidates the canvas,
 * while a mere move or resize renews just the clips in the draw list of the sorting canvas.
 */
#include "engine/ui/graphics/mask.h"

#include "engine/object/type_builder.h"
#include "engine/ui/canvas/canvas.h"

namespace engine {

ENGINE_TYPE(Mask, "Engine.Mask") {
  type.Field<&Self::show_mask_graphic_, &Self::set_show_mask_graphic>("showMaskGraphic");
}

ENGINE_TYPE(RectMask, "Engine.RectMask") {}

void Mask::set_show_mask_graphic(bool show) {
  if (std::exchange(show_mask_graphic_, show) != show) Canvas::InvalidateAt(transform());
}

void Mask::OnEnable() { Canvas::InvalidateAt(transform()); }
void Mask::OnDisable() { Canvas::InvalidateAt(transform()); }
void Mask::OnParentChanged() { Canvas::InvalidateAt(transform()); }

void Mask::MarkClipMoved() {
  if (!active_and_enabled()) return;
  Canvas* const canvas = Canvas::Nearest(&transform());
  // Without an enabled canvas above there is no draw list to tell.
  if (canvas) canvas->sorting_canvas().draw_list().InvalidateClips();
}

}  // namespace engine
