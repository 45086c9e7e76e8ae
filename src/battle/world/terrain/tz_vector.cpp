/*
 * Writes grid vectors as text, such as (3,4) or (3,4,1) with a level.
 */
#include "battle/world/terrain/tz_vector.h"

#include <fmt/core.h>

namespace tz {

std::string TzVector2::ToString() const { return fmt::format("({},{})", x, y); }

std::string TzVector3::ToString() const { return fmt::format("({},{},{})", x, y, z); }

}  // namespace tz
