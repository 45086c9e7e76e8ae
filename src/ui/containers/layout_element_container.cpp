/*
 * Registers the component with the engine under its name, without fields.
 */
#include "ui/containers/layout_element_container.h"

#include "engine/object/type_builder.h"

namespace tz {

ENGINE_TYPE(LayoutElementContainer, "LayoutElementContainer") {}

}  // namespace tz
