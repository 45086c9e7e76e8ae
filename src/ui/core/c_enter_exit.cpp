/*
 * Registers the type and clears both handlers on destruction.
 */
#include "ui/core/c_enter_exit.h"

#include "engine/object/type_builder.h"

namespace tz {

ENGINE_TYPE(CEnterExit, "CEnterExit") {}

void CEnterExit::OnDestroy() {
  RemoveEnter();
  RemoveExit();
}

}  // namespace tz
