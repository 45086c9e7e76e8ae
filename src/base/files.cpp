/*
 * Reads and writes whole files through C streams that close themselves on every way out. Both
 * writers go through Write, and ReplaceFile adds a draft and a rename. Failures go through Fail,
 * which reads errno, so it has to be called before anything else can change that.
 */
#include "base/files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "base/error.h"

namespace base {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void Fail(std::string_view verb, const std::string& path) {
  Throw("cannot {} {}: {}", verb, path, std::generic_category().message(errno));
}

void Write(const std::string& path, std::string_view bytes, bool sync) {
  const File file(std::fopen(path.c_str(), "wbe"), &std::fclose);
  // fwrite returns 0 when given no bytes, which would look like a failure, so empty content skips
  // it. The flush comes before fsync, which only sees what has left the stream's buffer.
  if (!file || (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1) ||
      std::fflush(file.get()) != 0 || (sync && fsync(fileno(file.get())) != 0)) {
    Fail("write", path);
  }
}

}  // namespace

std::string ReadFile(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rbe"), &std::fclose);
  if (!file) Fail("read", path);
  std::string bytes;
  char block[16384];
  while (const size_t count = std::fread(block, 1, sizeof block, file.get())) {
    bytes.append(block, count);
  }
  // fread returns 0 both at the end and on an error; only ferror tells them apart.
  if (std::ferror(file.get())) Fail("read", path);
  return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) { Write(path, bytes, false); }

void ReplaceFile(const std::string& path, std::string_view bytes) {
  // In the same folder, since rename cannot cross file systems; the process id keeps two processes
  // off one draft.
  const std::string draft = fmt::format("{}.{}.tmp", path, getpid());
  try {
    Write(draft, bytes, true);
    if (std::rename(draft.c_str(), path.c_str()) != 0) Fail("replace", path);
  } catch (const Error&) {
    std::remove(draft.c_str());
    throw;
  }
}

bool IsContainedName(std::string_view name) {
  // Unsigned, or the bytes of non-ASCII UTF-8 could be negative and count as control characters.
  const auto forbidden = [](unsigned char c) { return c < 0x20 || c == 0x7f || c == '\\'; };
  // Stricter than a check by path part: "a..b" is refused too.
  return !name.empty() && !name.starts_with('/') && name.find("..") == std::string_view::npos &&
         std::ranges::none_of(name, forbidden);
}

}  // namespace base
