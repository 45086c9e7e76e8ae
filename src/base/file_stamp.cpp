/*
 * Reduces a path's status, read with one system call, to the plain fields that a FileStamp
 * compares.
 */
#include "base/file_stamp.h"

#include <sys/stat.h>

namespace base {
namespace {

int64_t Nanoseconds(const timespec& time) {
  // Widened before it is multiplied: 2 s and 5 ns give 2'000'000'005.
  return static_cast<int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

std::optional<FileStamp> FileStamp::Of(const std::string& path, bool of_link) {
  struct stat status;
  if ((of_link ? lstat(path.c_str(), &status) : stat(path.c_str(), &status)) != 0) {
    // Every failure ends here, a folder that may not be searched as much as an entry that does not
    // exist.
    return std::nullopt;
  }
  return FileStamp{.kind = S_ISREG(status.st_mode) ? Kind::kRegular : Kind::kOther,
                   .inode = status.st_ino,
                   .size = status.st_size,
                   .modified_ns = Nanoseconds(status.st_mtim),
                   .changed_ns = Nanoseconds(status.st_ctim)};
}

}  // namespace base
