/*
 * Formats a pointer event as one line of text, with "none" for an empty object handle; the scroll,
 * the cameras and the press position are among what it leaves out.
 */
#include "engine/ui/events/pointer_event.h"

#include <fmt/core.h>

namespace engine {

std::string PointerEvent::ToString() const {
  const auto name = [](const Handle<GameObject>& object) {
    return object ? object->name() : "none";
  };
  return fmt::format(
      "pointer {} ({}) at ({}, {}), delta ({}, {}), clicks {}, over {}, pressed {}, dragged {}",
      pointer_id, base::NameOf(button), position.x, position.y, delta.x, delta.y, click_count,
      name(hit_object), name(pressed_object), name(dragged_object));
}

}  // namespace engine
