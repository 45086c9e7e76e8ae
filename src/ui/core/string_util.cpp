/*
 * Measures, shortens and unescapes texts for display.
 */
#include "ui/core/string_util.h"

#include <algorithm>

#include "base/text.h"
#include "base/utf.h"

namespace tz {

int StringUtil::GetStrLength(std::string_view str) {
  return static_cast<int>(base::Utf16Length(str));
}

std::string StringUtil::ChangeToLimitStr(std::string_view str, int limit_length,
                                         std::string_view replace_str) {
  // With a limit of 4 and "..", "abcdef" becomes "abcd..", as the limit does not cover
  // replace_str.
  if (GetStrLength(str) <= limit_length) return std::string(str);
  // A negative limit counts as 0; cast directly, it would become a huge length.
  const auto kept = static_cast<size_t>(std::max(limit_length, 0));
  return std::string(base::Utf16Prefix(str, kept)).append(replace_str);
}

std::string StringUtil::BR(std::string_view str) { return base::ReplaceAll(str, "\\n", "\n"); }

}  // namespace tz
