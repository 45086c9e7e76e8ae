#pragma once

#include "engine/scene/component.h"

namespace tz {

// A component with no behaviour of its own, to host routines.
class Coroutine_Runner : public engine::Component {
  ENGINE_OBJECT(Coroutine_Runner, engine::Component)
};

}  // namespace tz
