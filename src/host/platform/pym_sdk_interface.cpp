/*
 * Fetches the Android object that the header's methods call.
 */
#include "host/platform/pym_sdk_interface.h"

namespace tz {

PymSdkInterface::PymSdkInterface()
    : sdk_(AndroidBridge::Get().InstanceOf(AndroidBridge::kSdkClass)) {}

}  // namespace tz
