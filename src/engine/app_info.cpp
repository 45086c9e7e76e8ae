#include "engine/app_info.h"

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/files.h"

namespace engine {

AppInfo AppInfo::Load(const std::string& path) {
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(base::ReadFile(path));
  } catch (const nlohmann::json::exception& error) {
    base::Throw("{}: {}", path, error.what());
  }
  if (!json.is_object()) base::Throw("{}: expected an object", path);

  const auto text = [&](const char* field) {
    if (!json.contains(field)) return std::string();
    if (!json[field].is_string()) base::Throw("{}: {}: expected a text", path, field);
    return json[field].get<std::string>();
  };
  // These become folder names.
  const auto name = [&](const char* field) {
    std::string value = text(field);
    if (!base::IsContainedName(value) || value.find('/') != std::string::npos) {
      base::Throw("{}: {}: {}", path, field, value.empty() ? "missing" : "not a plain name");
    }
    return value;
  };
  return {name("identifier"), name("version"), name("resourceVersion"), text("lanServer"),
          text("cloudServer")};
}

}  // namespace engine
