#pragma once

#include "host/main.h"
#include "support/engine/test_app.h"

namespace test {

// Adds Main as the launcher does, over the content that is installed. It starts at the next frame.
tz::Main& AddMain();

// The same, and runs frames until the scripts have started. Throws when they don't.
tz::Main& StartGame(TestApp& app);

}  // namespace test
