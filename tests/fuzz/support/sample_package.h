#pragma once

#include "support/fuzz_app.h"

namespace fuzz {

// Moves the application onto the sample game's package, packed once for the process, and starts
// the asset loader over it as the host does, with the widgets' agent given its two loaders.
void StartSampleLoader(FuzzApp& app);

}  // namespace fuzz
