// The publisher SDK's messages, delivered as the Android side delivers them: to the scene object
// "Shell", whose launcher receiver decodes their "code". Initialisation and the app configuration
// reach the launcher's completions, whose configuration is read as the launcher reads it, and a
// failed configuration falls back on the packaged appcfg.json. In a running game the message for
// the game reaches the scripts' handler as it was sent.
//
// The input's first byte says whether the package has an appcfg.json (bit 0) and whether a game
// runs (bit 1), and the rest is split at the first zero byte: the message, then that file's text.

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/text.h"
#include "core/config/system_config.h"
#include "engine/device/console.h"
#include "engine/scene/game_object.h"
#include "host/lua_manager.h"
#include "host/platform/android_bridge.h"
#include "host/platform/pym_sdk_callback.h"
#include "host/platform/pym_sdk_interface_ex.h"
#include "pack/output.h"
#include "pack/packed_content.h"
#include "support/fuzz_app.h"
#include "support/host/running_game.h"
#include "support/pack/content.h"

namespace {

using tz::PymSdkCallback;

// The code as the SDK means it: a number, or a text of its digits.
std::optional<int> CodeOf(const std::string& message) {
  const auto json = nlohmann::json::parse(message, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  const auto code = json.find("code");
  if (code == json.end() || !code->is_primitive()) return std::nullopt;
  return base::Parse<int>(code->is_string() ? code->get<std::string>() : code->dump());
}

// A game whose scripts keep what the SDK tells them.
const pack::PackedContent& Game() {
  static const pack::PackedContent packed = [] {
    const fuzz::FuzzApp app;
    test::Content content;
    content.Script("Common/Main.lua", "").Script("GameMain.lua", R"(
      local heard = {}
      GameMain = {Start = function() end, SdkCallbackEvent = function(text) heard[#heard + 1] = text end}
      function Heard() return #heard == 1 and heard[1] or nil end)");
    return pack::PackedContent::Pack(content.path());
  }();
  return packed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool packaged = data[0] & 1;
  const bool playing = data[0] & 2;
  const std::string_view rest = fuzz::Bytes(data + 1, size - 1);
  const std::string message(rest.substr(0, rest.find('\0')));
  const std::string file(rest.size() > message.size() ? rest.substr(message.size() + 1) : "");

  const pack::PackedContent* const game = playing ? &Game() : nullptr;  // before the input's app
  fuzz::FuzzApp app;
  if (game) {
    pack::WritePackage(*game, engine::Application::data_path());
    test::StartGame(app);
  }
  const std::string packaged_path = engine::Application::streaming_assets_path() + "/appcfg.json";
  if (packaged) {
    std::filesystem::create_directories(engine::Application::streaming_assets_path());
    base::WriteFile(packaged_path, file);
  }
  tz::SystemConfig::Init(R"({"AppType": 2, "AppWeb": 2, "AgentID": 2})");

  PymSdkCallback::InitCallback();
  int initialised = 0;
  std::vector<std::string> configurations;
  tz::PymSdkInterfaceEx& sdk = tz::PymSdkInterfaceEx::Instance();
  sdk.OnInitSuc = [&] { ++initialised; };
  sdk.OnLoadAppConfigSuc = [&](const std::string& text) {
    configurations.push_back(text);
    // As the launcher takes it: neither throws, whatever the text.
    tz::SystemConfig::InitAppConfig(text);
    tz::SystemConfig::SetRemoteResPath(
        tz::SystemConfig::GetAppCfg("rawString", std::vector<std::string>{"Update", "bundleURL"}));
  };

  // A message that is not JSON, or has no integer code, ends its delivery with an error.
  bool refused = false;
  engine::Console::Redirect([&](engine::Console::Level level, std::string_view text) {
    refused |= level == engine::Console::Level::kError && text.find("SDK message") != text.npos;
  });
  engine::GameObject& shell = *engine::GameObject::Find(tz::AndroidBridge::kReceiver);
  if (!shell.SendMessage(tz::AndroidBridge::kLauncherMessage, message)) std::abort();
  if (playing) shell.SendMessage(tz::AndroidBridge::kGameMessage, message);
  app.RunFrames(2);  // for the fallback, which reads the file a frame later
  if (playing && tz::LuaManager::Instance().GetFunction("Heard").Call() != script::Value(message)) {
    std::abort();
  }

  const bool empty = message.empty() || nlohmann::json::parse(message, nullptr, false).is_null();
  const std::optional<int> code = empty ? std::nullopt : CodeOf(message);
  if (refused != (!empty && !code)) std::abort();
  if (initialised != (code == PymSdkCallback::ACTION_RET_PYM_INIT_SUCCESS)) std::abort();
  std::vector<std::string> expected;
  if (code == PymSdkCallback::ACTION_RET_PYM_APPCONFIG_SUCCESS) expected = {message};
  if (code == PymSdkCallback::ACTION_RET_PYM_APPCONFIG_FAILED && packaged && !file.empty()) {
    expected = {file};
  }
  if (configurations != expected) std::abort();
  sdk.OnInitSuc = nullptr;  // the instance outlives the input
  sdk.OnLoadAppConfigSuc = nullptr;
  return 0;
}
