/*
 * Turns log calls into time-stamped lines for the console and the day's file. The level methods
 * check the mask, prepend their tag and end in Write, which picks the outputs and hands the
 * finished line to the writer's queue. Log, ConsolePrint and WriteLog don't look at the mask
 * themselves. All share one Logger, whose flag and mask are atomic so that one thread can set them
 * while others log. After ReleaseLog the console output goes on, but the file gets nothing more.
 */
#include "core/log/glog.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <ranges>

#include "base/error.h"
#include "base/process_state.h"
#include "base/text.h"
#include "core/log/log_writer.h"
#include "core/utils/local_time.h"
#include "engine/application.h"
#include "engine/device/console.h"
#include "engine/device/device.h"
#include "engine/device/stack_trace.h"

namespace tz {
namespace {

constexpr LogLevel kAllLevels =
    LogLevel::Debug | LogLevel::Info | LogLevel::Warning | LogLevel::Error | LogLevel::Except;

struct Logger {
  std::atomic<bool> is_editor = engine::Device::Get().is_editor;
  std::atomic<LogLevel> mask = kAllLevels;
  CLogWriter writer{engine::Application::persistent_data_path() + "/logs/"};
};

Logger& TheLogger() { return base::ProcessState<Logger>::Get(); }

// With a mask of Warning | Error, 4 + 8 = 12, Info gives 12 & 2 = 0 and is off, while Error gives
// 12 & 8 = 8 and is on.
bool IsOn(LogLevel level) {
  return (static_cast<int>(TheLogger().mask.load()) & static_cast<int>(level)) != 0;
}

std::string Tagged(std::string_view tag, std::string_view message) {
  return std::string(tag).append(message);
}

// Goes inward through nested exceptions by rethrowing each one and recursing in the handler, so
// the trace is that of the innermost, where the trouble began. nested_ptr is checked first because
// rethrow_nested ends the program when it holds no exception.
std::string InnermostStackTrace(const std::exception& error) {
  const auto* const nested = dynamic_cast<const std::nested_exception*>(&error);
  try {
    if (nested && nested->nested_ptr()) nested->rethrow_nested();
  } catch (const std::exception& inner) {
    return InnermostStackTrace(inner);
  }
  return std::string(base::StackTraceOf(error));
}

// The file test also covers the helpers in the unnamed namespace, which don't belong to the class.
bool IsLoggersOwn(const engine::StackFrame& frame) {
  return frame.type == "tz::GLog" || frame.file.ends_with("core/log/glog.cpp");
}

}  // namespace

void GLog::Debug(std::string_view message, bool write_stack) {
  if (!TheLogger().is_editor || !IsOn(LogLevel::Debug)) return;
  Log(Tagged(" [DEBUG]: ", message), LogLevel::Debug, write_stack);
}

void GLog::Info(std::string_view message, bool /*write_stack*/) {
  if (IsOn(LogLevel::Info)) Log(Tagged(" [INFO]: ", message), LogLevel::Info, false);
}

void GLog::Warning(std::string_view message, bool write_stack) {
  if (IsOn(LogLevel::Warning)) Log(Tagged(" [WARNING]: ", message), LogLevel::Warning, write_stack);
}

void GLog::Error(std::string_view message, bool write_stack) {
  if (IsOn(LogLevel::Error)) Log(Tagged(" [ERROR]: ", message), LogLevel::Error, write_stack);
}

void GLog::Error(std::string_view message, bool write_stack, std::string_view terminal) {
  if (!IsOn(LogLevel::Error)) return;
  Write(Tagged(" [ERROR]: ", message), LogLevel::Error, write_stack, terminal);
}

void GLog::Except(const std::exception& error) {
  if (!IsOn(LogLevel::Except)) return;
  const std::string_view what = error.what();
  // The stack is the trace's: the terminal shows the message alone.
  const std::string terminal =
      FormatLocalTime("%H:%M:%S").append(" [EXCEPT]: ").append(what.substr(0, what.find('\n')));
  // The line gets two stacks: the exception's own trace here, and the frames of whoever logged it,
  // which Write appends because write_stack is true.
  Write(Tagged(" [EXCEPT]: ", error.what() + InnermostStackTrace(error)), LogLevel::Except, true,
        terminal);
}

void GLog::Log(std::string_view message, LogLevel level, bool write_stack) {
  Write(message, level, write_stack, std::nullopt);
}

// The tags start with a space, so the time and the message join without one: "12:30:05" and "
// [INFO]: ready" give "12:30:05 [INFO]: ready".
void GLog::Write(std::string_view message, LogLevel level, bool write_stack,
                 std::optional<std::string_view> terminal) {
  std::string line = FormatLocalTime("%H:%M:%S").append(message);
  const bool is_editor = TheLogger().is_editor;
  const bool went_wrong =
      level == LogLevel::Warning || level == LogLevel::Error || level == LogLevel::Except;
  // Outside the editor that shows on the terminal too, in one line; the file keeps the stack.
  if (went_wrong && !is_editor && terminal != "") {
    // An absent `terminal` is not equal to "", so it passes the test above and the first line of
    // the log text is shown. Only an explicitly empty text keeps the terminal quiet.
    engine::Console::Note(terminal.value_or(std::string_view(line).substr(0, line.find('\n'))));
  }
  if (write_stack) line.append("\n\n").append(GetStackInfo());
  if (is_editor) ConsolePrint(line, level);
  WriteLog(std::move(line));
}

// Except, and any value that is not exactly one of the levels named here, is shown as an error.
void GLog::ConsolePrint(std::string_view message, LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
    case LogLevel::Info:
      return engine::Console::Log(message);
    case LogLevel::Warning:
      return engine::Console::Warning(message);
    default:
      return engine::Console::Error(message);
  }
}

void GLog::WriteLog(std::string line) { TheLogger().writer.WriteLog(std::move(line)); }

void GLog::SetLogLevel(LogLevel mask) { TheLogger().mask = mask; }

void GLog::StartLog() {
  TheLogger().is_editor = engine::Device::Get().is_editor;
  SetLogLevel(kAllLevels);
}

// The call matters for its side effect: it builds the Logger if there is none yet, which opens the
// file and starts the writer's thread.
void GLog::EnsureStarted() { TheLogger(); }

void GLog::ReleaseLog() { TheLogger().writer.Release(); }

void GLog::ClearLogFile(int keep_num) {
  namespace fs = std::filesystem;
  // Errors are swallowed on purpose: if the folder cannot be listed, the loop has no entries and
  // nothing is deleted.
  std::error_code ignored;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(TheLogger().writer.LogPath(), ignored)) {
    // Anything else in the folder is not the log's to count or delete.
    if (entry.is_regular_file(ignored) && CLogWriter::IsDayFile(entry.path().filename().string())) {
      files.push_back(entry.path());
    }
  }
  // The names carry the date, so the newest come first.
  std::ranges::sort(files, std::greater<>());
  // A negative `keep_num` counts as 0, which removes every day file. With three files and
  // `keep_num` 2, i starts at 2 and only the oldest goes.
  for (size_t i = std::max(keep_num, 0); i < files.size(); ++i) fs::remove(files[i], ignored);
}

std::string GLog::GetLogInfo() { return TheLogger().writer.ReadLog(); }

// Drops only the leading run of the logger's own frames; one further out stays. A failed capture
// becomes the text of the stack, so that the message being logged is not lost with it.
std::string GLog::GetStackInfo() {
  try {
    const std::vector<engine::StackFrame> frames = engine::CaptureStackTrace();
    std::string text;
    for (auto it = std::ranges::find_if_not(frames, IsLoggersOwn); it != frames.end(); ++it) {
      const engine::StackFrame& frame = *it;
      text += fmt::format(" {}.{}()    (at {} : {})\n", frame.type.empty() ? "???" : frame.type,
                          frame.method, frame.file, frame.line);
    }
    return text;
  } catch (const std::exception& error) {
    return std::string("stack error: \n") + error.what();
  }
}

// Blank lines and those of the generic collections are left out. "A.B() (at /home/Assets/c.cs:5)"
// becomes "A.B() (at /Assets/c.cs:5)": the search runs on a lower-case copy, and the cut is made
// in the original at the same positions. A line without both marks is kept whole.
std::string GLog::GetEngineStack(std::string_view stack_trace) {
  std::string text;
  for (const std::string_view line : base::Split(stack_trace, "\n")) {
    if (base::Trim(line).empty() || line.starts_with("System.Collections.Generic.")) continue;
    const std::string lower = base::ToLower(line);
    const size_t at = lower.find("(at");
    const size_t assets = lower.find("/assets/");
    if (at != 0 && at != lower.npos && assets != 0 && assets != lower.npos) {
      text += fmt::format("{}(at {}\n", line.substr(0, at), line.substr(assets));
    } else {
      text += fmt::format("{}\n", line);
    }
  }
  return text;
}

}  // namespace tz
