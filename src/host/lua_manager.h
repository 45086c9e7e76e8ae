#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/single.h"
#include "script/interpreter.h"

namespace tz {

// A script's error as the host and the stress drivers write it: the message, then the traceback.
std::string ScriptErrorText(const std::exception& error);

// The script host: owns the environment of the game's scripts and calls their entry functions.
// Without an environment, and for an entry that the scripts don't define, nothing happens.
class LuaManager : public Single<LuaManager> {
 public:
  static constexpr std::string_view gameMainScriptName = "GameMain";
  static constexpr std::string_view commonMainScriptName = "Common.Main";

  void Init() { InitLuaEnv(); }
  void InitLuaEnv();
  static std::optional<std::string> CustomLoader(const std::string& file_path);

  void OnInit() { LoadScript(commonMainScriptName); }

  // Starts the scripts and looks their entries up, once.
  void Start();

  // A script's error is logged, and goes no further.
  void SafeDoString(std::string_view script_content);
  void LoadScript(std::string_view script_name);
  void ReloadScript(std::string_view script_name);
  void Quit();

  // A script's error is passed on.
  void Update();
  // The collector's share of a frame, in even steps, unless the scripts have stopped it.
  void StepCollector();
  void FixedUpdate();
  void OnSdkCallbackEvent(const std::string& args);

  void Dispose();
  void ReStart();

  script::Value GetFunction(std::string_view name) const;  // a global; nil for none
  const script::Value& LuaActiveConfig() const { return entries_.active_config; }

  bool HasGameStart() const { return has_game_start_; }
  void SetHasGameStart(bool started) { has_game_start_ = started; }

 private:
  struct Entries {
    script::Value update;
    script::Value fixed_update;
    script::Value active_config;
    script::Value sdk_callback_event;
  };

  script::Value ReadEntry(std::string_view path, script::Value::Kind kind) const;
  // Runs a chunk that calls the function at a dotted path, "GameMain.Start()", or says that the
  // scripts define none there.
  void RunEntry(std::string_view call);
  static void ReportError(const std::exception& error);

  std::unique_ptr<script::Interpreter> lua_env_;
  Entries entries_;
  bool has_game_start_ = false;
};

}  // namespace tz
