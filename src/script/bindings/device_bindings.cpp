#include "engine/application.h"
#include "engine/device/console.h"
#include "engine/device/device.h"
#include "engine/device/player_prefs.h"
#include "engine/device/time.h"
#include "script/binding.h"

namespace engine {

using script::Defaults;
using script::Value;

SCRIPT_BINDINGS(Device) {
  bind.Enum<SystemLanguage>("Engine.SystemLanguage");
  bind.Enum<NetworkReachability>("Engine.NetworkReachability");

  bind.Class<Application>("Engine.Application")
      .Static("Quit", &Application::Quit, Defaults(0))
      .StaticProperty("identifier", [] { return Application::info().identifier; })
      .StaticProperty("version", [] { return Application::info().version; })
      .StaticProperty("dataPath", &Application::data_path)
      .StaticProperty("streamingAssetsPath", &Application::streaming_assets_path)
      .StaticProperty("persistentDataPath", &Application::persistent_data_path)
      .StaticProperty("targetFrameRate", &Application::target_frame_rate,
                      &Application::set_target_frame_rate)
      .StaticProperty("runInBackground", &Application::run_in_background,
                      &Application::set_run_in_background);

  bind.Class<Device>("Engine.Device")
      .StaticProperty("memoryMegabytes", [] { return Device::Get().memory_megabytes; })
      .StaticProperty("language", [] { return Device::Get().language; })
      .StaticProperty("reachability", [] { return Device::Get().reachability; })
      .StaticProperty("acceleration", [] { return Device::Get().acceleration; });

  bind.Statics("Engine.Screen")
      .StaticProperty("width", [] { return Device::Get().screen_width; })
      .StaticProperty("height", [] { return Device::Get().screen_height; })
      .StaticProperty(
          "neverSleep", [] { return Device::Get().never_sleep; },
          [](bool never_sleep) { Device::Get().never_sleep = never_sleep; });

  bind.Class<Time>("Engine.Time")
      .StaticProperty("time", &Time::time)
      .StaticProperty("unscaledTime", &Time::unscaled_time)
      .StaticProperty("realtimeSinceStartup", &Time::realtime_since_startup)
      .StaticProperty("deltaTime", &Time::delta_time)
      .StaticProperty("unscaledDeltaTime", &Time::unscaled_delta_time)
      .StaticProperty("smoothDeltaTime", &Time::smooth_delta_time)
      .StaticProperty("fixedTime", &Time::fixed_time)
      .StaticProperty("fixedDeltaTime", &Time::fixed_delta_time)
      .StaticProperty("frameCount", &Time::frame_count)
      .StaticProperty("timeScale", &Time::time_scale, &Time::set_time_scale);

  bind.Class<PlayerPrefs>("Engine.PlayerPrefs")
      .Static("GetInt", &PlayerPrefs::GetInt, Defaults(0))
      .Static("GetFloat", &PlayerPrefs::GetFloat, Defaults(0))
      .Static("GetString", &PlayerPrefs::GetString, Defaults(""))
      .Static("SetInt", &PlayerPrefs::SetInt)
      .Static("SetFloat", &PlayerPrefs::SetFloat)
      .Static("SetString", &PlayerPrefs::SetString)
      .Static("HasKey", &PlayerPrefs::HasKey)
      .Static("DeleteKey", &PlayerPrefs::DeleteKey)
      .Static("DeleteAll", &PlayerPrefs::DeleteAll)
      .Static("Save", &PlayerPrefs::Save);

  bind.Class<Console>("Engine.Console")
      .Static("Log", [](const Value& text) { Console::Log(text.ToString()); })
      .Static("Warning", [](const Value& text) { Console::Warning(text.ToString()); })
      .Static("Error", [](const Value& text) { Console::Error(text.ToString()); });
}

}  // namespace engine
