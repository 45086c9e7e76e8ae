#include "core/config/resource_path.h"

#include <fmt/core.h>

#include <filesystem>

#include "base/files.h"
#include "base/text.h"
#include "engine/application.h"

namespace tz {

std::string DefaultResourceRoot() { return engine::Application::persistent_data_path() + "/res"; }

std::string LocateResource(const std::string& root, std::string_view name) {
  if (!base::IsContainedName(name)) return {};
  const std::string file = base::ToLower(name);
  std::string updated = fmt::format("{}/{}", root, file);
  // A file that an update wrote, not a link, which no update writes.
  std::error_code ignored;
  if (!root.empty() &&
      std::filesystem::is_regular_file(std::filesystem::symlink_status(updated, ignored))) {
    return updated;
  }
  return fmt::format("{}!assets/{}", engine::Application::data_path(), file);
}

}  // namespace tz
