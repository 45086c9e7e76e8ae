/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with its
 * content on destruction.
 */
#include "support/base/temp_dir.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "base/files.h"

namespace test {

TempDir::TempDir() {
  std::string pattern = std::filesystem::temp_directory_path() / "tz-test-XXXXXX";
  // mkdtemp replaces the X's inside `pattern` itself, so the text is the real path only after this
  // call.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

TempDir::~TempDir() {
  // Takes the error instead of an exception, which must not leave a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::Write(std::string_view name, std::string_view content) const {
  const std::filesystem::path file = path_ / name;
  std::filesystem::create_directories(file.parent_path());
  base::WriteFile(file, content);
  return file;
}

std::string TempDir::Read(std::string_view name) const { return base::ReadFile(path_ / name); }

}  // namespace test
