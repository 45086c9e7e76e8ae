/*
 * Defines the component's engine type, with nothing in its body.
 */
#include "core/utils/coroutine_runner.h"

#include "engine/object/type_builder.h"

namespace tz {

ENGINE_TYPE(Coroutine_Runner, "Coroutine_Runner") {}

}  // namespace tz
