#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace base {

// How a file stands. A write, a replacement, or a change of its mode or owner changes the stamp,
// and no program can set it back: the change time moves with each of these.
struct FileStamp {
  enum class Kind { kRegular, kOther };

  // Nothing when there is no such entry. A link is taken for what it leads to, unless `of_link`.
  static std::optional<FileStamp> Of(const std::string& path, bool of_link = false);

  bool is_regular() const { return kind == Kind::kRegular; }
  bool operator==(const FileStamp&) const = default;

  Kind kind = Kind::kOther;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modified_ns = 0;
  int64_t changed_ns = 0;
};

}  // namespace base
