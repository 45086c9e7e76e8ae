#include "host/lua_manager.h"

#include <fmt/ranges.h>
#include <lua.hpp>

#include <algorithm>
#include <vector>

#include "assets/loading/asset_loader.h"
#include "base/error.h"
#include "core/log/glog.h"
#include "engine/device/time.h"

namespace tz {

using engine::Time;
using script::Value;

namespace {

// The collector's steps, which frames take at their end (Interpreter::Tick), are a kibibyte's worth
// of its work: an eighth of Lua's own, so that one frame's share is small.
constexpr int kCollectorStepLog2 = 10;

// Why an entry that the host calls is not there, where Lua would say no more than "attempt to call
// a nil value (field 'Start')". Names the functions that the table has, for a misspelt one.
std::string MissingEntry(const Value& globals, std::string_view path) {
  const size_t dot = path.rfind('.');
  const std::string_view table_path = path.substr(0, dot), name = path.substr(dot + 1);
  const Value table = globals.GetPath(table_path);
  if (!table.is_table()) {
    return fmt::format("{} is missing: the module {} made no global table {}", path, table_path,
                       table_path);
  }
  std::vector<std::string> functions;
  for (const Value::Entry& entry : table.Entries()) {
    if (entry.key.is_text() && entry.value.is_function()) functions.push_back(entry.key.ToString());
  }
  std::ranges::sort(functions);  // a table's order changes from run to run
  return fmt::format("{} is missing: the table {} has no function {}{}{}", path, table_path, name,
                     functions.empty() ? "" : "; it has ", fmt::join(functions, ", "));
}

}  // namespace

std::string ScriptErrorText(const std::exception& error) {
  return fmt::format("script exception: {} \n {}", error.what(), base::StackTraceOf(error));
}

void LuaManager::InitLuaEnv() {
  lua_env_ = std::make_unique<script::Interpreter>();
  lua_gc(lua_env_->lua(), LUA_GCINC, 0, 0, kCollectorStepLog2);
  has_game_start_ = false;
  lua_env_->AddLoader(&CustomLoader);
}

std::optional<std::string> LuaManager::CustomLoader(const std::string& file_path) {
  return AssetLoader::LoadLua(file_path);
}

void LuaManager::Start() {
  if (!lua_env_) return;
  LoadScript(gameMainScriptName);
  RunEntry("GameMain.Start()");
  entries_.update = ReadEntry("GameMain.Update", Value::Kind::kFunction);
  entries_.fixed_update = ReadEntry("GameMain.FixedUpdate", Value::Kind::kFunction);
  // Whatever it is: the sequence table's reader warns of anything but a table, so that a wrong one
  // costs the sequences alone and not the start-up steps that follow.
  entries_.active_config = lua_env_->globals().GetPath("GameMain.ActiveConfig");
  entries_.sdk_callback_event = ReadEntry("GameMain.SdkCallbackEvent", Value::Kind::kFunction);
  has_game_start_ = true;
}

Value LuaManager::ReadEntry(std::string_view path, Value::Kind kind) const {
  Value entry = lua_env_ ? lua_env_->globals().GetPath(path) : nullptr;
  if (!entry.is_nil() && entry.kind() != kind) base::Throw("{} is a {}", path, entry.TypeName());
  return entry;
}

void LuaManager::SafeDoString(std::string_view script_content) {
  if (!lua_env_) return;
  try {
    lua_env_->Run(script_content, "chunk");
  } catch (const std::exception& error) {
    ReportError(error);
  }
}

void LuaManager::RunEntry(std::string_view call) {
  if (!lua_env_) return;
  const std::string_view path = call.substr(0, call.rfind("()"));
  try {
    if (lua_env_->globals().GetPath(path).is_nil()) {
      base::Throw("{}", MissingEntry(lua_env_->globals(), path));
    }
  } catch (const std::exception& error) {
    ReportError(error);
    return;
  }
  SafeDoString(call);
}

void LuaManager::ReportError(const std::exception& error) {
  const std::string text = ScriptErrorText(error);
  GLog::Error(text, true);  // which the terminal shows too
}

void LuaManager::LoadScript(std::string_view script_name) {
  SafeDoString(fmt::format("require('{0}')", script_name));
}

void LuaManager::ReloadScript(std::string_view script_name) {
  SafeDoString(fmt::format("package.loaded['{0}'] = nil", script_name));
  LoadScript(script_name);
}

// However far the scripts got: an entry that failed to read or bundles still loading.
void LuaManager::Quit() { RunEntry("GameMain.Destroy()"); }

void LuaManager::Update() { entries_.update.Call(Time::delta_time(), Time::unscaled_delta_time()); }

void LuaManager::StepCollector() {
  if (lua_env_ && lua_gc(lua_env_->lua(), LUA_GCISRUNNING)) lua_env_->Tick();
}

void LuaManager::FixedUpdate() {
  entries_.fixed_update.Call(Time::fixed_time(), Time::fixed_delta_time());
}

void LuaManager::OnSdkCallbackEvent(const std::string& args) {
  entries_.sdk_callback_event.Call(args);
}

void LuaManager::Dispose() {
  entries_ = {};
  lua_env_.reset();
}

void LuaManager::ReStart() {
  Dispose();
  InitLuaEnv();
}

Value LuaManager::GetFunction(std::string_view name) const {
  const Value function = lua_env_ ? lua_env_->globals().Get(name) : nullptr;
  return function.is_function() ? function : nullptr;
}

}  // namespace tz
