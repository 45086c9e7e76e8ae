#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "base/enum_names.h"

namespace engine {
class Routine;
}

namespace tz {

enum class AppType { Debug = 1, Release = 2 };
ENUM_NAMES(AppType, Debug, Release);

enum class AppWeb { Lan = 1, Wlan = 2 };
ENUM_NAMES(AppWeb, Lan, Wlan);

// The application's settings: the build's (syscfg.json), a developer's overrides (extcfg.json) and
// the publisher's app configuration. Until Init, flags are off, numbers 0 and texts empty.
class SystemConfig {
 public:
  // Loads the settings and calls back. When they cannot be loaded, start-up fails instead.
  static engine::Routine AsyncLoadCfg(base::Action callback);

  // From the text of syscfg.json. Throws for a malformed one, and changes nothing then.
  static void Init(std::string_view syscfg);

  // A string reads as its text, null or an absent key as empty text, anything else as JSON.
  static std::string GetSysCfg(const std::string& key);
  static std::string GetExtCfg(const std::string& key);
  static std::string GetAllCfg(const std::string& key);  // the first of the two that is not empty

  // Replaces the app configuration. A text that is no JSON object is not kept, with a warning, and
  // GetAppCfg then answers empty text: the launcher goes on without a server from it.
  static void InitAppConfig(std::string_view message);
  static std::string GetAppCfgString();

  // The value of `key`, or the one that `objects` name below it; "rawString" holds JSON as text.
  // When there is none, logs an error and answers empty text.
  static std::string GetAppCfg(const std::string& key,
                               const std::optional<std::vector<std::string>>& objects = {});

  static bool IsDebug();
  static AppType CurAppType();
  static AppWeb CurAppWeb();
  static bool AppUpdate();
  static const std::string& AgentName();
  static int AgentID();
  static int AgentPackageID();
  static bool isPymPlatform();  // the publisher's platform
  static bool IsObbPackage();
  static bool IsPymTest();
  static bool IsResFromAB();
  static bool IsLuaFromAb();

  static std::string GetPlatForm() { return "android"; }
  static std::string SyscfgPath();
  static std::string ExtSyscfgPath();
  static std::string DownPath();               // downloads in progress
  static const std::string& OutsideResPath();  // the hot-update cache

  // See LocateResource, over OutsideResPath.
  static std::string GetLoaclResUrl(std::string_view res_name);

  // The resource server's base address, ending in "android/". The one that is set counts only for
  // a public release build on the publisher's platform.
  static std::string RemoteResPath();
  static void SetRemoteResPath(const std::string& address);

  // Setting it puts the first two numbers of the application's version in front.
  static const std::string& ResVersion();
  static void SetResVersion(const std::string& revision);
};

}  // namespace tz
