#pragma once

#include "engine/scene/component.h"

namespace bench {

// Puts more widgets on the screen that must cost nothing while idle. Define one in any file here:
//
//   const bench::IdleWidgets kTabs([](const engine::Component& parent) { ... });
//
// The application is running when the function is called.
struct IdleWidgets {
  explicit IdleWidgets(void (*make)(const engine::Component& parent));
};

}  // namespace bench
