#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/callback.h"

namespace tz {

// Runs callbacks whose failure must not stop the caller.
class FunctionMisc {
 public:
  // Calls `func` unless it is empty. Its exception goes to the console and no further.
  template <class Function, class... Args>
  static void SecurityRunFunc(const Function& func, Args&&... args) {
    if constexpr (std::is_constructible_v<bool, const Function&> && !std::is_empty_v<Function>) {
      if (!func) return;
    }
    try {
      func(std::forward<Args>(args)...);
    } catch (const std::exception& error) {
      ReportCallbackError(error);
    }
  }

  [[noreturn]] static void ThrowError(const std::string& content);
  static void CheckIsCanLog(bool is_flag, std::string_view content);

  // The message, a line feed and the stack trace.
  static std::string Describe(const std::exception& error);

 private:
  static void ReportCallbackError(const std::exception& error);
};

class FunctionUtil {
 public:
  // Whether `func` exists and returned. In debug mode its exception is passed on; otherwise it is
  // dropped.
  static bool DoFunc(const base::Action& func);
};

}  // namespace tz
