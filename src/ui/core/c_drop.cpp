/*
 * Hands the current drag's data to the handler; without a drag, nothing happens.
 */
#include "ui/core/c_drop.h"

#include "engine/object/type_builder.h"
#include "ui/core/drag_manager.h"

namespace tz {

ENGINE_TYPE(CDrop, "CDrop") {}

void CDrop::OnDrop(const engine::PointerEvent& /*event*/) {
  if (DragManager::IsDraging()) on_drop_(DragManager::drag_data());
}

}  // namespace tz
