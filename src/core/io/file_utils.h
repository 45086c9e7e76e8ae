#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tz {

// Folders and whole files. A failure throws an exception that names the path.
class FileUtils {
 public:
  // With its missing parents.
  static void CreateDirectory(const std::string& path);

  // Makes the folder too. A crash on the way leaves the old content or the new, whole.
  static void CreateFile(const std::string& file_path, std::string_view data);

  static std::string GetFileName(std::string_view path, char separator = '/');

  // Deletes the files that have one of the extensions (".ab"; case counts), or all without a
  // filter. Folders stay, and links to folders are not followed.
  static void Delete(const std::string& src_dir,
                     const std::optional<std::vector<std::string>>& filter_exts, bool is_deep);

  template <class Sequence>
  static auto ToList(const Sequence& sequence) {
    std::vector<std::remove_cvref_t<decltype(*std::begin(sequence))>> list;
    for (const auto& element : sequence) list.push_back(element);
    return list;
  }
};

}  // namespace tz
