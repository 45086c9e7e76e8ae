/*
 * Keeps one device object from the bridge installed at construction, but walks from the player
 * class to its view anew for each height query.
 */
#include "host/platform/mobile_devices_utils.h"

#include "engine/device/device.h"

namespace tz {

MobileDevicesUtils::MobileDevicesUtils()
    : utils_(AndroidBridge::Get().InstanceOf(AndroidBridge::kDeviceUtilsClass)) {}

int MobileDevicesUtils::GetKeyboardHeight() const {
  try {
    AndroidBridge& bridge = AndroidBridge::Get();
    const auto player_class = bridge.OpenClass(AndroidBridge::kPlayerClass);
    const auto activity = AsObject(player_class->Get("currentActivity"));
    const auto view = AsObject(AsObject(activity->Get("player"))->Call("getView"));
    const auto visible = bridge.NewObject(AndroidBridge::kRectClass);
    view->Call("getWindowVisibleDisplayFrame", visible);
    // The call above fills `visible` in place. With a screen of 2400 pixels and 1500 visible, the
    // result is 900.
    return engine::Device::Get().screen_height - AsInt(visible->Call("height"));
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace tz
