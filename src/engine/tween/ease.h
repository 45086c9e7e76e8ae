#pragma once

#include "base/enum_names.h"

namespace engine {

// How a tween's progress follows its time. Unset, like any unknown value, means OutQuad.
enum class Ease { Unset, Linear, InQuad, OutQuad, InOutQuad, OutElastic };
ENUM_NAMES(Ease, Unset, Linear, InQuad, OutQuad, InOutQuad, OutElastic);

// `t` runs from 0 to 1, and so does the answer, which may overshoot on the way.
float Evaluate(Ease ease, float t);

}  // namespace engine
