#pragma once

#include <string>

#include "core/single.h"
#include "host/platform/android_bridge.h"

namespace tz {

// The clipboard and the on-screen keyboard.
class MobileDevicesUtils : public Single<MobileDevicesUtils> {
 public:
  void CopyTextToClipboard(const std::string& text) { utils_->Call("copyTextToClipboard", text); }

  // The pixels of the screen's height that are covered, by system bars too; 0 when unknown.
  int GetKeyboardHeight() const;

 private:
  std::shared_ptr<AndroidObject> utils_ =
      AndroidBridge::Get().InstanceOf(AndroidBridge::kDeviceUtilsClass);
};

}  // namespace tz
