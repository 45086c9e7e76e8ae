/*
 * Receives the launcher's SDK messages on the receiver object and sorts them by their code. A
 * started SDK and a loaded configuration are passed to PymSdkInterfaceEx; a failed configuration
 * is replaced by the packaged file, which then takes the same path as a loaded one.
 */
#include "host/platform/pym_sdk_callback.h"

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "core/log/glog.h"
#include "engine/application.h"
#include "engine/object/type_builder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "host/platform/pym_sdk_interface_ex.h"
#include "host/platform/sdk_callback.h"

namespace tz {
namespace {

// A number, or a text of its digits. Errors never quote the message, which may hold a token.
int CodeOf(const nlohmann::json& message) {
  if (message.is_discarded()) base::Throw("an SDK message is not JSON");
  const auto code = message.find("code");
  std::optional<int> number;
  if (code != message.end() && code->is_primitive()) {
    // A text is taken by value because dump would keep its quotes: "12" would come out with them
    // and not parse. A null code dumps as a word and is refused below.
    number = base::Parse<int>(code->is_string() ? code->get<std::string>() : code->dump());
  }
  if (!number) base::Throw("an SDK message has no integer \"code\"");
  return *number;
}

std::string ReadOrEmpty(const std::string& path) {
  try {
    return base::ReadFile(path);
  } catch (const base::Error&) {
    return {};
  }
}

}  // namespace

ENGINE_TYPE(PymSdkCallback, "PymSdkCallback") {
  type.Message<&Self::PymSdkCallbackCustomizeEvent>(AndroidBridge::kLauncherMessage);
}

void PymSdkCallback::InitCallback() { SdkReceiverObject().AddComponent<PymSdkCallback>(); }

void PymSdkCallback::PymSdkCallbackCustomizeEvent(const std::string& message) {
  const auto json = nlohmann::json::parse(message, nullptr, /*allow_exceptions=*/false);
  // Empty text and a JSON null are ignored, while other malformed input throws in CodeOf. Codes
  // without a case below are dropped silently.
  if (message.empty() || json.is_null()) return;
  switch (CodeOf(json)) {
    case ACTION_RET_PYM_INIT_SUCCESS:
      return OnPymInitSuccess();
    case ACTION_RET_PYM_APPCONFIG_SUCCESS:
      return OnPymLoadAppConfigSuc(message);
    case ACTION_RET_PYM_APPCONFIG_FAILED:
      return OnPymLoadAppConfigFailed();
  }
}

void PymSdkCallback::OnPymInitSuccess() { PymSdkInterfaceEx::Instance().OnInitSuc(); }

void PymSdkCallback::OnPymLoadAppConfigSuc(const std::string& message) {
  PymSdkInterfaceEx::Instance().OnLoadAppConfigSuc(message);
}

void PymSdkCallback::OnPymLoadAppConfigFailed() { StartRoutine(LoadPackagedConfig()); }

engine::Routine PymSdkCallback::LoadPackagedConfig() {
  co_await engine::NextFrame();
  const std::string text =
      ReadOrEmpty(engine::Application::streaming_assets_path() + "/appcfg.json");
  // A missing file and an empty one look the same here. Both end in the log, with no second
  // attempt.
  if (text.empty()) {
    GLog::Error("The app config is not config", true);
  } else {
    OnPymLoadAppConfigSuc(text);
  }
}

}  // namespace tz
