#pragma once

#include <string>
#include <string_view>

// Whole files. Bytes travel as std::string throughout the project. Failures throw a base::Error
// that names the file and the system's reason.
namespace base {

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, std::string_view bytes);

// Writes beside the file, syncs and renames: a crash leaves the old content or the new, whole.
void ReplaceFile(const std::string& path, std::string_view bytes);

// Whether a name from outside can be joined to a folder without leaving it: not empty, not
// absolute, and free of "..", backslashes and control characters.
bool IsContainedName(std::string_view name);

}  // namespace base
