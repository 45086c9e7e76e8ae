#pragma once

#include <string>

namespace engine {

// The content of app.json.
struct AppInfo {
  // Throws an error that names the file and the field.
  static AppInfo Load(const std::string& path);

  std::string identifier;
  std::string version;
  std::string resource_version;
  std::string lan_server;
  std::string cloud_server;
};

}  // namespace engine
