// The package's app.json, read as the client reads it before anything else: one it cannot use is
// refused with an error that names the file; one it takes names a data folder that stays inside
// the folder of data folders, and starts an application whose servers the configuration uses.

#include <cstdlib>
#include <filesystem>

#include "base/files.h"
#include "core/config/system_config.h"
#include "engine/app_info.h"
#include "support/fuzz_app.h"

namespace {

namespace fs = std::filesystem;

bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == name.npos &&
         name.find('\0') == name.npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzApp app;
  const std::string path = app.dir() / "package" / "app.json";
  fs::create_directories(fs::path(path).parent_path());
  base::WriteFile(path, fuzz::Bytes(data, size));
  engine::AppInfo info;
  try {
    info = engine::AppInfo::Load(path);
  } catch (const std::exception& error) {
    if (!std::string_view(error.what()).starts_with(path)) std::abort();
    return 0;
  }
  // These become folder and file names.
  for (const std::string* const name : {&info.identifier, &info.version, &info.resource_version}) {
    if (!IsPlainName(*name)) std::abort();
  }
  const fs::path home = app.dir() / "home";
  if ((home / info.identifier).lexically_normal().parent_path() != home) std::abort();

  app.options.info = info;
  app.Restart();
  for (const char* const config : {R"({"AppType": 1})", R"({"AppType": 2, "AppWeb": 1})",
                                   R"({"AppType": 2, "AppWeb": 2, "AgentID": 1})"}) {
    tz::SystemConfig::Init(config);
    tz::SystemConfig::RemoteResPath();
  }
  return 0;
}
