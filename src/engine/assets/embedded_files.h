#pragma once

#include <string_view>
#include <vector>

namespace engine {

struct EmbeddedFile {
  std::string_view path;  // below resources/
  std::string_view bytes;
};

// Sorted by path. Defined in a source that cmake/embed.cmake writes.
const std::vector<EmbeddedFile>& EmbeddedFiles();

}  // namespace engine
