/*
 * Exposes GUIDebug to scripts, which can read or assign Instance and call Print on it with a text
 * and a line index.
 */
#include "host/debug/gui_debug.h"
#include "script/binding.h"

namespace tz {

SCRIPT_BINDINGS(DebugOverlays) {
  bind.Class<GUIDebug>()
      .StaticProperty("Instance", &GUIDebug::Instance, &GUIDebug::set_instance,
                      script::Doc("The overlay that Print writes to; nil where none runs"))
      .Method("Print", &GUIDebug::Print,
              script::Doc("text, index", "Shows the text on line index, 0 to 9, of the overlay"));
}

}  // namespace tz
