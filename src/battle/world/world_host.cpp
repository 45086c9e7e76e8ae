/*
 * Takes the WorldHost from base::ProcessState, so no instance is kept here.
 */
#include "battle/world/world_host.h"

#include "base/process_state.h"

namespace tz {

WorldHost& WorldHost::Get() { return base::ProcessState<WorldHost>::Get(); }

}  // namespace tz
