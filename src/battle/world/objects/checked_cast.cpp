/*
 * Raises the cast error here, so the template's header needs no error header.
 */
#include "battle/world/objects/checked_cast.h"

#include "base/error.h"

namespace tz {

void ThrowTypeMismatch(std::string_view what, int number) {
  base::Throw("type mismatch: {} {} is not of the class this operation needs", what, number);
}

}  // namespace tz
