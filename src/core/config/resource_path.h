#pragma once

#include <string>
#include <string_view>

namespace tz {

// Where hot updates are installed, unless a developer overrides it.
std::string DefaultResourceRoot();

// The path of a resource file, in lower case: below `root` when a regular file is there, else
// inside the package. Empty, and so the path of no file, for a name that would lead out of either.
std::string LocateResource(const std::string& root, std::string_view name);

}  // namespace tz
