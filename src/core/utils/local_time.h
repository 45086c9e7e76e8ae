#pragma once

#include <ctime>
#include <string>

namespace tz {

// The device's date and time now, by a strftime pattern. For any thread.
inline std::string FormatLocalTime(const char* pattern) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[64];
  return {text, std::strftime(text, sizeof text, pattern, &local)};
}

}  // namespace tz
