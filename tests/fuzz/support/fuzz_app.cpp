/*
 * Drops console output once the base test application has been constructed.
 */
#include "support/fuzz_app.h"

#include "engine/device/console.h"

namespace fuzz {

FuzzApp::FuzzApp() {
  engine::Console::Redirect([](engine::Console::Level, std::string_view) {});
}

}  // namespace fuzz
