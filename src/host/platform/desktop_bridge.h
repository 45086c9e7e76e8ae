#pragma once

#include "host/platform/android_bridge.h"

namespace tz {

// Stands in for the Android side where there is none. It logs each call by its method's name, and
// never the arguments. The SDK starts, has no app configuration, and leaves every other request
// unanswered: no sign-in or purchase ever succeeds.
class DesktopBridge final : public AndroidBridge {
 public:
  std::shared_ptr<AndroidObject> OpenClass(std::string_view class_name) override;
  std::shared_ptr<AndroidObject> NewObject(std::string_view class_name) override;
};

}  // namespace tz
