/*
 * Reports the loss of the selection, unless ignore_child_select_ is set and the press fell inside
 * the object, in which case it takes the selection back one frame later.
 */
#include "ui/core/c_select.h"

#include "engine/object/type_builder.h"
#include "engine/scene/routine.h"
#include "ui/core/game_ui_util.h"

namespace tz {

ENGINE_TYPE(CSelect, "CSelect") { type.Field<&CSelect::ignore_child_select_>("ignoreChildSelect"); }

void CSelect::OnDeselect(const engine::PointerEvent* cause) {
  // False without a cause or a hit object, so the handler then hears false.
  const bool pressed_inside =
      cause && cause->hit_object && cause->hit_object->transform().IsChildOf(transform());
  if (ignore_child_select_ && pressed_inside) {
    StartRoutine(SelectAgain());
  } else {
    on_select_(false);
  }
}

engine::Routine CSelect::SelectAgain() {
  co_await engine::NextFrame();
  GameUIUtil::SetSelectedSceneObject(game_object());
}

}  // namespace tz
