/*
 * Reads files under a size limit and moves aside whatever is damaged or of the wrong kind. Read
 * reports each failure by throwing. SetAside adds a warning to MoveAside, and ClearWay uses it on
 * the first entry that blocks a path.
 */
#include "engine/device/stored_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "base/error.h"
#include "engine/device/console.h"

namespace engine::stored_file {
namespace {

// Closes the descriptor on every way out of Read, including the throws. A copy would close it
// twice, so there is none.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// Reads errno, so call it before anything else can change that.
[[noreturn]] void Fail(const std::string& path) {
  base::Throw("cannot read {}: {}", path, std::generic_category().message(errno));
}

}  // namespace

std::string Read(const std::string& path, int64_t max_bytes) {
  // Without O_NONBLOCK opening a FIFO waits for a writer.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (file.get() < 0) Fail(path);
  struct stat status = {};
  // Asks the open descriptor, not the path, so that the checks and the reading concern the same
  // file.
  if (fstat(file.get(), &status) != 0) Fail(path);
  if (!S_ISREG(status.st_mode)) base::Throw("cannot read {}: it is not a file", path);
  if (status.st_size > max_bytes) {
    base::Throw("cannot read {}: it holds {} bytes, and at most {} are taken", path, status.st_size,
                max_bytes);
  }
  // Its size is only a hint: the file may grow while it is read.
  std::string bytes;
  char block[16384];
  for (;;) {
    const ssize_t count = read(file.get(), block, sizeof block);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) Fail(path);
    if (count == 0) return bytes;
    // Tested before appending: with 16384 bytes held and a limit of 20000, a further block of 5000
    // throws.
    if (std::ssize(bytes) + count > max_bytes) {
      base::Throw("cannot read {}: it holds over {} bytes", path, max_bytes);
    }
    bytes.append(block, static_cast<size_t>(count));
  }
}

void MoveAside(const std::string& path) {
  namespace fs = std::filesystem;
  const std::string aside = path + ".damaged";
  std::error_code error;
  // A rename cannot replace a folder that has entries, so the earlier one goes first; if none is
  // there, that is no error.
  fs::remove_all(aside, error);
  if (!error) fs::rename(path, aside, error);
  if (error) base::Throw("cannot set {} aside: {}", path, error.message());
}

void SetAside(const std::string& path, std::string_view why) {
  MoveAside(path);
  Console::Warning(fmt::format("{} is damaged and was set aside: {}", path, why));
}

void ClearWay(const std::string& root, const std::string& path) {
  namespace fs = std::filesystem;
  const bool folder = path.ends_with('/');
  const fs::path below =
      fs::path(folder ? path.substr(0, path.size() - 1) : path).lexically_relative(root);
  // Below "/data", "/data/a/b" gives "a/b", but "/tmp/x" gives "../tmp/x" and is left alone.
  if (below.empty() || *below.begin() == "..") return;
  fs::path at = root;
  for (auto part = below.begin(); part != below.end(); ++part) {
    at /= *part;
    const bool file = !folder && std::next(part) == below.end();
    std::error_code error;
    const fs::file_status own = fs::symlink_status(at, error);
    // Where nothing stands, nothing can stand further down either.
    if (!fs::exists(own)) return;
    const fs::file_status target = fs::status(at, error);
    // In the file's place any link passes, even a dangling one; on the way there, a link passes
    // only if it leads to a folder.
    if (file ? fs::is_regular_file(target) || fs::is_symlink(own) : fs::is_directory(target)) {
      continue;
    }
    SetAside(at.string(), file ? "a file should stand there" : "a folder should stand there");
    return;
  }
}

}  // namespace engine::stored_file
