/*
 * Finds what the pointer hits by walking the canvas's draw list from its end, since what is drawn
 * last lies on top. It reads the list as it stands and does not update it, so graphics destroyed
 * or switched off since then are passed over.
 */
#include "engine/ui/canvas/graphic_raycaster.h"

#include "engine/object/type_builder.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/rect_geometry.h"

namespace engine {

ENGINE_TYPE(GraphicRaycaster, "Engine.GraphicRaycaster") {
  type.Field<&Self::ignore_reversed_graphics_>("ignoreReversedGraphics");
}

Graphic* GraphicRaycaster::Raycast(const Canvas& canvas, Vector2 screen_point) const {
  const Handle<Camera> camera = canvas.event_camera();
  // Without a camera, or with one that renders into a texture, a canvas that is no overlay cannot
  // be hit.
  if (!canvas.is_overlay() && (!camera || camera->target_texture())) return nullptr;
  const Ray ray = RayThrough(screen_point, camera);

  const DrawList& list = canvas.draw_list();
  for (size_t i = list.graphic_count(); i-- > 0;) {
    Graphic* const graphic = list.graphic(i);
    if (!graphic || !graphic->raycast_target() || !graphic->active_and_enabled()) continue;
    const RectTransform& area = graphic->rect_transform();
    const std::optional<Vector2> local = RayToLocal(area, ray);
    if (!local || !area.rect().Contains(*local)) continue;
    // Forward points along the ray when the front is seen; edge-on gives 0 and counts as reversed.
    if (ignore_reversed_graphics_ && Dot(area.forward(), ray.direction) <= 0) continue;
    if (list.PassesMasks(i, screen_point, camera) && CanvasGroup::EffectAt(area).blocks_raycasts &&
        graphic->IsRaycastLocationValid(screen_point, camera)) {
      return graphic;
    }
  }
  return nullptr;
}

}  // namespace engine
