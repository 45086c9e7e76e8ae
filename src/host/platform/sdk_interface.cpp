/*
 * Provides the process-wide Android SDK object and forwards calls whose method name is chosen at
 * run time.
 */
#include "host/platform/sdk_interface.h"

#include "base/process_state.h"
#include "engine/device/console.h"

namespace tz {

// Returned as the base type, which has no SDKCall.
SdkInterface& SdkInterface::Instance() { return base::ProcessState<SdkInterfaceAndroid>::Get(); }

SdkInterfaceAndroid::SdkInterfaceAndroid()
    : sdk_(AndroidBridge::Get().InstanceOf(AndroidBridge::kSdkClass)) {}

void SdkInterfaceAndroid::SDKCall(std::string_view method, const AndroidArguments& arguments) {
  // Unlike the calls of PymSdkInterface, a failing one does not throw to the caller.
  engine::Guarded([&] { sdk_->Invoke(method, arguments); });
}

}  // namespace tz
