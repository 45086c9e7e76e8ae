#pragma once

#include <string>
#include <vector>

namespace pack {

// The files below a folder, as sorted relative paths; none when it is absent. Names that start
// with a dot are passed over. Throws for a name that could not travel in an address or a manifest.
std::vector<std::string> ListFiles(const std::string& folder);

}  // namespace pack
