/*
 * Registers the slider and scrollbar types, without fields of their own.
 */
#include "ui/controls/value_controls.h"

#include "engine/object/type_builder.h"

namespace tz {

ENGINE_TYPE(CSlider, "CSlider") {}

ENGINE_TYPE(CScrollBar, "CScrollBar") {}

}  // namespace tz
