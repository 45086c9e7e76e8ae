// The configuration texts that come with the package or from the publisher: the first byte
// chooses syscfg.json, the app configuration (appcfg.json, or the SDK's message) or a developer's
// extcfg.json, and the rest is the text. Each is read as start-up reads it.

#include <unistd.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "core/config/system_config.h"
#include "support/fuzz_app.h"

namespace {

using tz::SystemConfig;

void ReadSystemConfig(std::string_view text) {
  SystemConfig::Init(text);
  for (const char* const key : {"DebugMode", "AppType", "AppWeb", "AppUpdate", "AgentName",
                                "AgentID", "AgentPackageID", "IsObb", "IsPymTest"}) {
    SystemConfig::GetAllCfg(key);
  }
  SystemConfig::RemoteResPath();
  SystemConfig::GetLoaclResUrl("resoutput.ab");
  SystemConfig::SetResVersion("7");
}

void ReadAppConfig(std::string_view text) {
  SystemConfig::Init(R"({"AppType": 2, "AppWeb": 2, "AgentID": 2})");
  SystemConfig::InitAppConfig(text);
  SystemConfig::SetRemoteResPath(
      SystemConfig::GetAppCfg("rawString", std::vector<std::string>{"Update", "bundleURL"}));
  SystemConfig::RemoteResPath();
  SystemConfig::GetAppCfgString();
}

// One that cannot be used is deleted, so that it does no harm at the next start.
void ReadOverrides(std::string_view text) {
  const std::string path = SystemConfig::ExtSyscfgPath();
  base::WriteFile(path, text);
  SystemConfig::Init(R"({"DebugMode": "true"})");
  SystemConfig::GetLoaclResUrl("resoutput.ab");
  const auto read = nlohmann::json::parse(text, nullptr, false);
  if (!(read.is_object() && !read.is_discarded()) && access(path.c_str(), F_OK) == 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view text = fuzz::Bytes(data + 1, size - 1);
  const fuzz::FuzzApp app;
  void (*const read[])(std::string_view) = {&ReadSystemConfig, &ReadAppConfig, &ReadOverrides};
  try {
    read[data[0] % 3](text);
  } catch (const std::exception&) {
    // refused with an error, as start-up refuses it
  }
  return 0;
}
