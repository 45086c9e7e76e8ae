#pragma once

#include "engine/ui/rect_transform.h"
#include "script/value.h"

namespace tz {

// The one drag in progress, for drop targets to ask about.
class DragManager {
 public:
  // Where dragged copies are put: the UIRoot unless another is set.
  static engine::Handle<engine::RectTransform> drag_layer();
  static void set_drag_layer(engine::Handle<engine::RectTransform> layer);

  // A second source can neither take over a drag nor end it.
  static void StartDrag(engine::GameObject& source, script::Value data);
  static void StopDarg(const engine::GameObject& source);

  static bool IsDraging();
  static script::Value drag_data();
};

}  // namespace tz
