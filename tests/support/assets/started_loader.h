#pragma once

#include "support/engine/test_app.h"
#include "support/pack/content.h"

namespace test {

// Installs the content and starts the asset loader over it, as the host does: on a scene object
// named "AssetHost", with scripts read from bundles, and with the widgets' agent given its two
// loaders. Runs the frame in which the dependency manifest arrives.
//
// From then on a request takes one frame for each bundle that it has to read.
void StartLoader(TestApp& app, Content& content);

// Runs frames until no request is left.
void FinishLoading(TestApp& app);

}  // namespace test
