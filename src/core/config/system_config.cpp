/*
 * Loads the program's settings and answers questions about them from one shared state.
 * AsyncLoadCfg fetches syscfg.json and hands its text to Init, which adds the overrides of
 * extcfg.json, derives the typed settings and puts them in place together; the getters then only
 * read them. The publisher's app configuration, the remote address and the resource version arrive
 * separately through their own setters. Resource paths and server addresses are worked out from
 * these values at each call.
 */
#include "core/config/system_config.h"

#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/files.h"
#include "base/process_state.h"
#include "base/text.h"
#include "core/config/resource_path.h"
#include "core/log/glog.h"
#include "engine/application.h"
#include "engine/device/console.h"
#include "engine/scene/routine.h"
#include "engine/web/web_request.h"

namespace tz {
namespace {

using engine::Application;
using Json = nlohmann::ordered_json;

constexpr int kPublisherAgentId = 2;
constexpr int kMaxJsonDepth = 64;  // writing a document back recurses

// All that Init derives.
struct Settings {
  Json sys;
  Json ext;
  bool is_debug = false;
  AppType app_type{};
  AppWeb app_web{};
  bool app_update = false;
  std::string agent_name;
  int agent_id = 0;
  int agent_package_id = 0;
  bool is_obb_package = false;
  bool is_pym_test = false;
  bool is_res_from_ab = false;
  bool is_lua_from_ab = false;
  std::string outside_res_path;
};

// Kept apart from Settings because Init replaces that whole base part; what the setters stored
// here survives a new load.
struct Config : Settings {
  std::optional<Json> app;
  std::string remote_res_path;
  std::string res_version;
};

Config& State() { return base::ProcessState<Config>::Get(); }

Json ParseJson(std::string_view text) {
  return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
    // Thrown while parsing, so a document too deep for dump is never built.
    if (depth > kMaxJsonDepth) base::Throw("the JSON is nested too deeply");
    return true;
  });
}

Json ParseObject(std::string_view text) {
  Json document = ParseJson(text);
  if (!document.is_object()) base::Throw("a JSON object was expected");
  return document;
}

// Strings come without quotes and other values as JSON, so 2 and "2" both give 2. That is why Flag
// and Integer accept a setting written either way. Null gives empty text.
std::string TextOf(const Json& value) {
  if (value.is_null()) return {};
  return value.is_string() ? value.get<std::string>() : value.dump();
}

// An empty or null value counts as absent: an AgentName of "" still gives the fallback.
std::string Text(const Json& document, const std::string& key, const std::string& fallback = {}) {
  const std::string text = document.contains(key) ? TextOf(document[key]) : "";
  return text.empty() ? fallback : text;
}

// The fallback serves only for a missing or empty value. Any other text than exactly "true", such
// as "True" or "1", is false even where the fallback is true.
bool Flag(const Json& document, const std::string& key, bool fallback) {
  const std::string text = Text(document, key);
  return text.empty() ? fallback : text == "true";
}

int Integer(const Json& document, const std::string& key, int fallback) {
  const std::string text = Text(document, key);
  // Only an empty text takes the fallback. One that is no integer throws, which stops Init rather
  // than hiding the mistake behind a default.
  const std::optional<int> number = text.empty() ? fallback : base::Parse<int>(text);
  if (!number) base::Throw("\"{}\" must be an integer, and is {}", key, text);
  return *number;
}

// A file that cannot be used is deleted, and the log says so; one that is absent is no different.
Json LoadOverrides(const std::string& path) {
  std::error_code unknown;
  // The error code tells a file that is absent from one whose state cannot be learned. The second
  // goes on to the read, so that its failure reaches the log.
  if (!std::filesystem::exists(path, unknown) && !unknown) return Json::object();
  try {
    return ParseObject(base::ReadFile(path));
  } catch (const std::exception& error) {
    const bool deleted = unlink(path.c_str()) == 0;
    GLog::Warning(fmt::format("{} cannot be read {}: {}", path,
                              deleted ? "and was deleted" : "nor deleted", error.what()));
    return Json::object();
  }
}

std::string WithEndSlash(const std::string& address) {
  return address.ends_with('/') ? address : address + "/";
}

std::string PlatformFolder() { return SystemConfig::GetPlatForm() + "/"; }

}  // namespace

// A coroutine: a path with a scheme is fetched by a web request and waited for, while a plain path
// is read at once without a wait. Either way the text ends in Init.
engine::Routine SystemConfig::AsyncLoadCfg(base::Action callback) {
  GLog::Info("init system config");
  const std::string path = SyscfgPath();
  std::shared_ptr<engine::WebRequest> request;
  if (path.find("://") != path.npos) {
    request = engine::WebRequest::Get(path);
    co_await engine::Finished(*request);
  }
  try {
    // Turned into an exception so that a failed request, an unreadable file and bad settings all
    // leave through the same handler.
    if (request && request->failed()) throw base::Error(request->error());
    Init(request ? request->data() : base::ReadFile(path));
  } catch (const std::exception& error) {
    Application::Fail(fmt::format("cannot load {}: {}", path, error.what()));
    co_return;
  }
  // Outside the try block, so that an exception from the callback is not reported as a failure to
  // load the file.
  callback();
}

// Everything is gathered in a local first. If the text is no JSON object or a number cannot be
// read, the exception leaves the former settings whole. An unusable extcfg.json does not throw; it
// counts as empty.
void SystemConfig::Init(std::string_view syscfg) {
  Settings read{.sys = ParseObject(syscfg), .ext = LoadOverrides(ExtSyscfgPath())};
  read.is_debug = Flag(read.sys, "DebugMode", false);
  read.app_type = static_cast<AppType>(Integer(read.sys, "AppType", 1));
  read.app_web = static_cast<AppWeb>(Integer(read.sys, "AppWeb", 1));
  read.app_update = Flag(read.sys, "AppUpdate", true);
  read.agent_name = Text(read.sys, "AgentName", "debug");
  read.agent_id = Integer(read.sys, "AgentID", 1);
  read.agent_package_id = Integer(read.sys, "AgentPackageID", 1000);
  read.is_obb_package = Flag(read.sys, "IsObb", false);
  read.is_pym_test = Flag(read.sys, "IsPymTest", false);
  read.is_res_from_ab = Flag(read.ext, "ResFromAB", true);
  read.is_lua_from_ab = Flag(read.ext, "LuaFromAB", true);

  const std::string developer_root = Text(read.ext, "ResPath");
  // The developer's root counts only while DebugMode is "true". A ResPath of "/work" on the
  // platform folder "android" gives "/work/android/resoutput".
  read.outside_res_path = read.is_debug && !developer_root.empty()
                              ? fmt::format("{}/{}/resoutput", developer_root, GetPlatForm())
                              : DefaultResourceRoot();
  static_cast<Settings&>(State()) = std::move(read);
}

std::string SystemConfig::GetSysCfg(const std::string& key) { return Text(State().sys, key); }
std::string SystemConfig::GetExtCfg(const std::string& key) { return Text(State().ext, key); }

std::string SystemConfig::GetAllCfg(const std::string& key) {
  // A key that syscfg.json holds with an empty value also falls through to extcfg.json.
  return Text(State().sys, key, GetExtCfg(key));
}

// The configuration comes from the SDK, or from appcfg.json when the SDK has none.
void SystemConfig::InitAppConfig(std::string_view message) {
  // Dropped before parsing, so a bad message leaves no configuration rather than the one before
  // it.
  State().app.reset();
  try {
    State().app = ParseObject(message);
  } catch (const std::exception& error) {
    GLog::Warning(
        fmt::format("the app configuration (appcfg.json, or the SDK's message) cannot be read and "
                    "is not kept: {}",
                    error.what()));
  }
}

std::string SystemConfig::GetAppCfgString() { return State().app ? State().app->dump() : ""; }

std::string SystemConfig::GetAppCfg(const std::string& key,
                                    const std::optional<std::vector<std::string>>& objects) {
  try {
    // A configuration not yet set and a missing key both throw here, and so share the handler
    // below.
    const Json* value = &State().app.value().at(key);
    if (!objects) return TextOf(*value);
    Json embedded;
    // The value at "rawString" is itself JSON text, so it is parsed again before the path is
    // followed: {"Update", "bundleURL"} looks up Update in that inner document, then bundleURL in
    // it. The result lives outside the if because value points into it until the end. Without
    // objects, the text is returned unparsed above.
    if (key == "rawString") value = &(embedded = ParseJson(TextOf(*value)));
    for (const std::string& name : *objects) {
      // A null on the way ends the walk with empty text and no error, whereas a name that is
      // absent throws and is logged.
      if (value->is_null()) break;
      value = &value->at(name);
    }
    return TextOf(*value);
  } catch (const std::exception&) {
    std::string names;
    for (size_t i = 0; objects && i < objects->size(); ++i) {
      names.append(i > 0 ? " ; " : "").append((*objects)[i]);
    }
    GLog::Error(fmt::format("json cant not args:   {} ; {}", key, names), true);
    return {};
  }
}

bool SystemConfig::IsDebug() { return State().is_debug; }
AppType SystemConfig::CurAppType() { return State().app_type; }
AppWeb SystemConfig::CurAppWeb() { return State().app_web; }
bool SystemConfig::AppUpdate() { return State().app_update; }
const std::string& SystemConfig::AgentName() { return State().agent_name; }
int SystemConfig::AgentID() { return State().agent_id; }
int SystemConfig::AgentPackageID() { return State().agent_package_id; }
bool SystemConfig::isPymPlatform() { return AgentID() == kPublisherAgentId; }
bool SystemConfig::IsObbPackage() { return State().is_obb_package; }
bool SystemConfig::IsPymTest() { return State().is_pym_test; }
bool SystemConfig::IsResFromAB() { return State().is_res_from_ab; }
bool SystemConfig::IsLuaFromAb() { return State().is_lua_from_ab; }

std::string SystemConfig::SyscfgPath() {
  return Application::streaming_assets_path() + "/syscfg.json";
}

std::string SystemConfig::ExtSyscfgPath() { return Application::data_path() + "/../extcfg.json"; }
std::string SystemConfig::DownPath() { return Application::persistent_data_path() + "/patch"; }
const std::string& SystemConfig::OutsideResPath() { return State().outside_res_path; }

// Unlike the method of this name in LanguageUtils, this one follows a developer's root. Before
// Init the root is empty, and LocateResource then gives the path in the package.
std::string SystemConfig::GetLoaclResUrl(std::string_view res_name) {
  return LocateResource(OutsideResPath(), res_name);
}

// Debug uses the LAN server whatever AppWeb says. Release uses it for Lan; for Wlan it takes the
// cloud server, or the address from SetRemoteResPath when AgentID is 2. Other values of either
// setting give empty text. A stored address is therefore seen in that single case only.
std::string SystemConfig::RemoteResPath() {
  const std::string lan_server = WithEndSlash(Application::info().lan_server);
  if (CurAppType() == AppType::Debug) return lan_server + "static/debug/" + PlatformFolder();
  if (CurAppType() != AppType::Release) return {};
  if (CurAppWeb() == AppWeb::Lan) return lan_server + "static/release/" + PlatformFolder();
  if (CurAppWeb() != AppWeb::Wlan) return {};
  if (isPymPlatform()) return State().remote_res_path;
  return WithEndSlash(Application::info().cloud_server) + PlatformFolder();
}

void SystemConfig::SetRemoteResPath(const std::string& address) {
  // The folder is joined on as it is, so the address must bring its own end slash.
  State().remote_res_path = address + PlatformFolder();
}

const std::string& SystemConfig::ResVersion() { return State().res_version; }

void SystemConfig::SetResVersion(const std::string& revision) {
  const std::string& version = Application::info().version;
  const std::vector<std::string_view> numbers = base::Split(version, ".");
  // Version "1.4.2" with revision "57" gives "1.4.57". A version without a dot, such as "3", is
  // logged as an error and kept whole, giving "3.57".
  if (numbers.size() > 1) {
    State().res_version = fmt::format("{}.{}.{}", numbers[0], numbers[1], revision);
  } else {
    engine::Console::Error("<=== Application.version is error !!!! ==>");
    State().res_version = fmt::format("{}.{}", version, revision);
  }
}

}  // namespace tz
