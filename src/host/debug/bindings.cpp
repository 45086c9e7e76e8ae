#include "host/debug/gui_debug.h"
#include "script/binding.h"

namespace tz {

SCRIPT_BINDINGS(DebugOverlays) {
  bind.Class<GUIDebug>()
      .StaticProperty("Instance", &GUIDebug::Instance, &GUIDebug::set_instance)
      .Method("Print", &GUIDebug::Print);
}

}  // namespace tz
