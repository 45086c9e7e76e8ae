#pragma once

#include "engine/device/console.h"

namespace tz {

// Leaves a stack trace in "<writable data folder>/crash.txt" when the process dies of a fatal
// signal or an uncaught exception. It sends nothing anywhere.
class CrashReporter {
 public:
  struct Settings {
    bool debug_output = false;  // the trace goes to standard error too
    bool handle_exceptions = false;

    // For errors that the game survives. Those are in the log, and nothing more is done about
    // them here; a report only states these two.
    engine::Console::Level report_level = engine::Console::Level::kError;
    bool quit_after_report = false;
  };

  // Lasts until the application ends, or the next call.
  static void Configure(const Settings& settings);
};

}  // namespace tz
