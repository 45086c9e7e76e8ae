#pragma once

#include <string>

#include "core/single.h"
#include "host/platform/android_bridge.h"

namespace tz {

// The clipboard and the on-screen keyboard.
class MobileDevicesUtils : public Single<MobileDevicesUtils> {
 public:
  MobileDevicesUtils();  // throws when the device class cannot be had

  void CopyTextToClipboard(const std::string& text) { utils_->Call("copyTextToClipboard", text); }

  // The pixels of the screen's height that are covered, by system bars too; 0 when unknown.
  int GetKeyboardHeight() const;

 private:
  std::shared_ptr<AndroidObject> utils_;
};

}  // namespace tz
