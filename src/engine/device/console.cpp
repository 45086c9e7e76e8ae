/*
 * Writes messages to standard error, or hands them to a sink that takes its place; one mutex
 * guards both, so that messages from several threads come one at a time.
 */
#include "engine/device/console.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "base/error.h"

namespace engine {
namespace {

// Not process state: the console also serves other threads, and programs without an application.
std::mutex mutex;
// Called with the mutex held, so a sink must not write to the console itself: the same thread
// would lock the mutex twice.
Console::Sink redirection;

}  // namespace

void Console::Exception(const std::exception& error) {
  const std::string_view trace = base::StackTraceOf(error);
  Error(fmt::format("{}{}{}", error.what(), trace.empty() ? "" : "\n", trace));
}

void Console::Write(Level level, std::string_view text) {
  const std::lock_guard lock(mutex);
  if (redirection) return redirection(level, text);
  const char* const tag = level == Level::kError     ? "error"
                          : level == Level::kWarning ? "warning"
                                                     : "info";
  const std::string line = fmt::format("[{}] {}\n", tag, text);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

// Puts no level before the text, though a sink gets it as kInfo.
void Console::Note(std::string_view text) {
  const std::lock_guard lock(mutex);
  if (redirection) return redirection(Level::kInfo, text);
  const std::string line = fmt::format("{}\n", text);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

// An empty sink brings standard error back.
void Console::Redirect(Sink sink) {
  const std::lock_guard lock(mutex);
  redirection = std::move(sink);
}

}  // namespace engine
