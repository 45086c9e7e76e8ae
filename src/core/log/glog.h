#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace tz {

// Flags, combined with |.
enum class LogLevel { None = 0, Debug = 1, Info = 2, Warning = 4, Error = 8, Except = 16 };

constexpr LogLevel operator|(LogLevel a, LogLevel b) {
  return static_cast<LogLevel>(static_cast<int>(a) | static_cast<int>(b));
}

// The game's log: one file a day under "<writable data folder>/logs/", echoed to the console in
// the editor. Elsewhere each warning and error shows on standard error too, in one line. It starts
// at its first use, which must be on the main thread; after that any thread may log. `write_stack`
// appends the caller's frames.
class GLog {
 public:
  static void Debug(std::string_view message, bool write_stack = false);  // in the editor only
  static void Info(std::string_view message, bool write_stack = false);   // never with the stack
  static void Warning(std::string_view message, bool write_stack = false);
  static void Error(std::string_view message, bool write_stack = false);
  // The same, with `terminal` in place of the line that standard error shows; none when empty.
  static void Error(std::string_view message, bool write_stack, std::string_view terminal);
  static void Except(const std::exception& error);

  // `message` begins with its level's tag.
  static void Log(std::string_view message, LogLevel level, bool write_stack);
  static void ConsolePrint(std::string_view message, LogLevel level);
  static void WriteLog(std::string line);

  static void SetLogLevel(LogLevel mask);
  static void StartLog();       // switches every level on
  static void EnsureStarted();  // for whoever is about to start a thread that logs

  // Writes what is waiting and closes the file for good; later lines are dropped.
  static void ReleaseLog();

  // Deletes all but the newest `keep_num` day files; other files of the folder stay.
  static void ClearLogFile(int keep_num);

  // The day's file, with every line logged so far.
  static std::string GetLogInfo();

  // One line for each frame of the calling thread, from the logger's caller outward.
  static std::string GetStackInfo();

  // Cuts the paths in an engine stack trace down to their part from "/assets/" on.
  static std::string GetEngineStack(std::string_view stack_trace);

 private:
  static void Write(std::string_view message, LogLevel level, bool write_stack,
                    std::optional<std::string_view> terminal);
};

}  // namespace tz
