#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tz {

// MD5 digests. As text they are 32 lower-case hexadecimal digits.
class Md5Util {
 public:
  static std::string FormatMd5(std::string_view digest);
  static std::string CreateMd5(std::string_view data);  // the 16 bytes
  static std::string CreateMd5ByString(std::string_view text);

  // Nothing when the file cannot be read.
  static std::optional<std::string> BuildFileMd5(const std::string& filename);
};

}  // namespace tz
