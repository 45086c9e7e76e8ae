/*
 * Starts the SDK for the launcher, telling it the language in use.
 */
#include "host/platform/pym_sdk_interface_ex.h"

#include "core/config/language_utils.h"
#include "core/config/system_config.h"

namespace tz {

PymSdkInterfaceEx::PymSdkInterfaceEx()
    : sdk_(AndroidBridge::Get().InstanceOf(AndroidBridge::kSdkClass)) {}

void PymSdkInterfaceEx::SdkInit() {
  const int language = LanguageUtils::Instance().GetLanguageIdx();
  // Both branches give text, so the Android method gets a string either way: language index 3 goes
  // as "3".
  sdk_->Call("sdkInit", SystemConfig::IsPymTest() ? "999" : std::to_string(language));
}

}  // namespace tz
