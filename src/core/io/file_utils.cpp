#include "core/io/file_utils.h"

#include <algorithm>
#include <filesystem>

#include "base/files.h"

namespace tz {

namespace fs = std::filesystem;

void FileUtils::CreateDirectory(const std::string& path) { fs::create_directories(path); }

void FileUtils::CreateFile(const std::string& file_path, std::string_view data) {
  const fs::path folder = fs::path(file_path).parent_path();
  if (!folder.empty()) CreateDirectory(folder);
  base::ReplaceFile(file_path, data);
}

std::string FileUtils::GetFileName(std::string_view path, char separator) {
  const size_t last = path.rfind(separator);
  return std::string(last == path.npos ? path : path.substr(last + 1));
}

void FileUtils::Delete(const std::string& src_dir,
                       const std::optional<std::vector<std::string>>& filter_exts, bool is_deep) {
  if (!fs::is_directory(src_dir)) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(src_dir)) {
    if (fs::is_directory(entry.symlink_status())) {
      if (is_deep) Delete(entry.path(), filter_exts, true);
    } else if (!filter_exts ||
               std::ranges::count(*filter_exts, entry.path().extension().string()) > 0) {
      fs::remove(entry.path());
    }
  }
}

}  // namespace tz
