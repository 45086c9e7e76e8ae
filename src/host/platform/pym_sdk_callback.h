#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tz {

// The launcher's receiver of SDK messages. It turns their codes into the completions of
// PymSdkInterfaceEx.
class PymSdkCallback : public engine::Component {
  ENGINE_OBJECT(PymSdkCallback, Component)

 public:
  static constexpr int ACTION_RET_PYM_INIT_SUCCESS = 100;
  static constexpr int ACTION_RET_PYM_APPCONFIG_SUCCESS = 104;  // the message is the configuration
  static constexpr int ACTION_RET_PYM_APPCONFIG_FAILED = 134;

  static void InitCallback();

  // Throws for a message that is not JSON with an integer "code".
  void PymSdkCallbackCustomizeEvent(const std::string& message);

  void OnPymInitSuccess();
  void OnPymLoadAppConfigSuc(const std::string& message);
  void OnPymLoadAppConfigFailed();  // falls back on the packaged configuration

 private:
  engine::Routine LoadPackagedConfig();
};

}  // namespace tz
