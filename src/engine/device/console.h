#pragma once

#include <exception>
#include <string_view>

#include "base/callback.h"

namespace engine {

// The engine's own log, on standard error. Any thread may write.
class Console {
 public:
  enum class Level { kInfo, kWarning, kError };
  using Sink = base::Callback<void(Level, std::string_view)>;

  static void Log(std::string_view text) { Write(Level::kInfo, text); }
  static void Warning(std::string_view text) { Write(Level::kWarning, text); }
  static void Error(std::string_view text) { Write(Level::kError, text); }

  // A line for whoever watches the terminal that is not the engine's own warning: on standard
  // error as it stands, and to a sink as information.
  static void Note(std::string_view text);

  // An error of the message and the stack trace the exception carries.
  static void Exception(const std::exception& error);
  static void Write(Level level, std::string_view text);

  // Takes the lines in place of standard error, one call at a time; an empty sink gives them back.
  static void Redirect(Sink sink);
};

// Runs `body`; an exception goes to the console instead of the caller. False after one.
template <class Body>
bool Guarded(Body&& body) {
  try {
    body();
    return true;
  } catch (const std::exception& error) {
    Console::Exception(error);
    return false;
  }
}

}  // namespace engine
