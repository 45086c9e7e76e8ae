/*
 * Walks the folder, links to folders included, and gathers the relative path of each regular file,
 * refusing names that break the rules below.
 */
#include "pack/content_folder.h"

#include <algorithm>
#include <filesystem>

#include "base/error.h"
#include "base/files.h"

namespace pack {

namespace fs = std::filesystem;

std::vector<std::string> ListFiles(const std::string& folder) {
  std::vector<std::string> files;
  if (!fs::exists(folder)) return files;

  fs::recursive_directory_iterator entry(folder, fs::directory_options::follow_directory_symlink);
  for (; entry != fs::end(entry); ++entry) {
    if (entry->path().filename().string().starts_with('.')) {
      // Keeps the walk out of a hidden folder, whose contents would otherwise still be listed.
      entry.disable_recursion_pending();
    } else if (!entry->is_directory()) {
      const std::string file = entry->path().lexically_relative(folder).generic_string();
      // Links are followed by this test: one to a regular file passes, a dangling one throws.
      if (!entry->is_regular_file()) base::Throw("{}/{}: not a regular file", folder, file);
      if (!base::IsContainedName(file) || file.find_first_of("|#?%") != std::string::npos) {
        base::Throw("{}/{}: a name may not hold \"..\" or any of | # ? % \\", folder, file);
      }
      files.push_back(file);
    }
  }
  // The order of a directory walk is unspecified; sorting makes the list repeatable.
  std::ranges::sort(files);
  return files;
}

}  // namespace pack
