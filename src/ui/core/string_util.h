#pragma once

#include <string>
#include <string_view>

namespace tz {

// Helpers for texts that are shown. Lengths count UTF-16 units.
class StringUtil {
 public:
  static int GetStrLength(std::string_view str);

  // A longer text is cut to `limit_length`, and `replace_str` follows it.
  static std::string ChangeToLimitStr(std::string_view str, int limit_length,
                                      std::string_view replace_str);

  // Turns each backslash and "n" into a line feed.
  static std::string BR(std::string_view str);
};

}  // namespace tz
