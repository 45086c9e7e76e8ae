/*
 * Gives scripts the application, the device, the screen, the clock, stored preferences and the
 * log. Nearly everything is static, so scripts need no instance: a property with one callable can
 * only be read, and one with two can be assigned too. Device and Screen are two script names over
 * the same Device::Get() object. Values are fetched when a script reads them, not when these
 * chains run.
 */
#include "engine/application.h"
#include "engine/device/console.h"
#include "engine/device/device.h"
#include "engine/device/player_prefs.h"
#include "engine/device/time.h"
#include "script/binding.h"

namespace engine {

using script::Defaults;
using script::Doc;
using script::Value;

SCRIPT_BINDINGS(Device) {
  // The call names a type and a script name but no enumerators, so adding one needs no edit on
  // this line.
  bind.Enum<SystemLanguage>("Engine.SystemLanguage");
  bind.Enum<NetworkReachability>("Engine.NetworkReachability");

  // Defaults(0) fills the last parameter, so Quit() means Quit(0). As the first status stands,
  // Quit(2) followed by Quit() in the same frame still ends with 2. The identifier and version are
  // members of what info() returns, not functions whose address could be bound, hence the lambdas.
  // Here targetFrameRate and runInBackground alone have a setter.
  bind.Class<Application>("Engine.Application")
      .Static("Quit", &Application::Quit, Defaults(0),
              Doc("exitStatus", "Ends the run after this frame; the first status given stands"))
      .StaticProperty(
          "identifier", [] { return Application::info().identifier; },
          Doc("The game's identifier, as in app.json"))
      .StaticProperty(
          "version", [] { return Application::info().version; },
          Doc("The application's version, as in app.json"))
      .StaticProperty("dataPath", &Application::data_path, Doc("The folder of the package"))
      .StaticProperty("streamingAssetsPath", &Application::streaming_assets_path,
                      Doc("The read-only data folder"))
      .StaticProperty("persistentDataPath", &Application::persistent_data_path,
                      Doc("The writable data folder"))
      .StaticProperty("targetFrameRate", &Application::target_frame_rate,
                      &Application::set_target_frame_rate,
                      Doc("Frames a second; 0 or less leaves it to the engine, which runs 60"))
      .StaticProperty("runInBackground", &Application::run_in_background,
                      &Application::set_run_in_background,
                      Doc("Whether the game goes on while its window is minimised"));

  // Device::Get() is called inside each lambda, so a script sees the value of the moment, which
  // matters for acceleration and reachability. Fetching a value once while registering would
  // freeze it for the whole run.
  bind.Class<Device>("Engine.Device")
      .StaticProperty(
          "memoryMegabytes", [] { return Device::Get().memory_megabytes; },
          Doc("The device's memory, in megabytes"))
      .StaticProperty(
          "language", [] { return Device::Get().language; }, Doc("The device's language"))
      .StaticProperty(
          "reachability", [] { return Device::Get().reachability; },
          Doc("How the device reaches the network"))
      .StaticProperty(
          "acceleration", [] { return Device::Get().acceleration; },
          Doc("The device's acceleration, in units of gravity"));

  // Statics takes a name and no C++ type, because Screen is a grouping for scripts; its data lives
  // in Device. The neverSleep setter writes the same member the getter reads, which works because
  // Get() yields the lasting object and not a copy.
  bind.Statics("Engine.Screen")
      .StaticProperty(
          "width", [] { return Device::Get().screen_width; }, Doc("In pixels"))
      .StaticProperty(
          "height", [] { return Device::Get().screen_height; }, Doc("In pixels"))
      .StaticProperty(
          "neverSleep", [] { return Device::Get().never_sleep; },
          [](bool never_sleep) { Device::Get().never_sleep = never_sleep; },
          Doc("Whether the screen stays on while the game runs"));

  // Scaled values follow timeScale and unscaled ones do not, so a menu that must move while
  // timeScale is 0 needs the unscaled pair. The cap on deltaTime comes before scaling: a frame of
  // 0.5 seconds at timeScale 2 is cut to 1/3, then doubled to about 0.67. With the exception of
  // realtimeSinceStartup, the time readings hold still during a frame, so two scripts reading time
  // in one frame agree. The step of 0.02 means 50 fixed steps for a second of fixedTime.
  bind.Class<Time>("Engine.Time")
      .StaticProperty("time", &Time::time, Doc("Scaled seconds since the start, at this frame"))
      .StaticProperty("unscaledTime", &Time::unscaled_time,
                      Doc("Seconds since the start at this frame, without timeScale"))
      .StaticProperty("realtimeSinceStartup", &Time::realtime_since_startup,
                      Doc("Seconds since the start, now; it moves during a frame"))
      .StaticProperty("deltaTime", &Time::delta_time,
                      Doc("Scaled seconds since the last frame; at most 1/3 before scaling"))
      .StaticProperty("unscaledDeltaTime", &Time::unscaled_delta_time,
                      Doc("Seconds since the last frame, without timeScale"))
      .StaticProperty("smoothDeltaTime", &Time::smooth_delta_time,
                      Doc("deltaTime smoothed over recent frames"))
      .StaticProperty("fixedTime", &Time::fixed_time,
                      Doc("Seconds of the fixed steps taken so far"))
      .StaticProperty("fixedDeltaTime", &Time::fixed_delta_time,
                      Doc("Seconds between fixed steps: 0.02"))
      .StaticProperty("frameCount", &Time::frame_count, Doc("Frames so far; 1 during the first"))
      .StaticProperty("timeScale", &Time::time_scale, &Time::set_time_scale,
                      Doc("How fast scaled time runs, from 0 to 100; 1 is real time"));

  // Defaults fill the fallback, so GetInt("level") gives 0 and GetString("name") gives empty text
  // when nothing is stored. A key holds one value of one type: after SetInt("a", 3),
  // GetString("a", "none") returns "none" although HasKey("a") is true. A fallback therefore does
  // not prove that the key is absent. Setting a value does not by itself promise that it is on
  // disk; call Save after one that must survive a sudden end.
  bind.Class<PlayerPrefs>("Engine.PlayerPrefs")
      .Static("GetInt", &PlayerPrefs::GetInt, Defaults(0),
              Doc("key, fallback", "The stored integer; fallback when none or of another type"))
      .Static("GetFloat", &PlayerPrefs::GetFloat, Defaults(0),
              Doc("key, fallback", "The stored number; fallback when none or of another type"))
      .Static("GetString", &PlayerPrefs::GetString, Defaults(""),
              Doc("key, fallback", "The stored text; fallback when none or of another type"))
      .Static("SetInt", &PlayerPrefs::SetInt, Doc("key, value", "Stores an integer under key"))
      .Static("SetFloat", &PlayerPrefs::SetFloat, Doc("key, value", "Stores a number under key"))
      .Static("SetString", &PlayerPrefs::SetString, Doc("key, value", "Stores a text under key"))
      .Static("HasKey", &PlayerPrefs::HasKey, Doc("key", "Whether key holds a value"))
      .Static("DeleteKey", &PlayerPrefs::DeleteKey, Doc("key", "Forgets key's value"))
      .Static("DeleteAll", &PlayerPrefs::DeleteAll, Doc("Forgets every value"))
      .Static("Save", &PlayerPrefs::Save,
              Doc("Writes the values to disk now; also done on pause and at the end"));

  // The parameter is a general Value turned to text with ToString, so a script can log something
  // other than a string without converting it first. The three entries differ just in the severity
  // they write.
  bind.Class<Console>("Engine.Console")
      .Static(
          "Log", [](const Value& text) { Console::Log(text.ToString()); },
          Doc("text", "Writes an information line to the engine's log"))
      .Static(
          "Warning", [](const Value& text) { Console::Warning(text.ToString()); },
          Doc("text", "Writes a warning line to the engine's log"))
      .Static(
          "Error", [](const Value& text) { Console::Error(text.ToString()); },
          Doc("text", "Writes an error line to the engine's log"));
}

}  // namespace engine
