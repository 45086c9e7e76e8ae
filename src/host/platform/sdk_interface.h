#pragma once

#include <string>
#include <string_view>

#include "host/platform/android_bridge.h"

namespace tz {

// An abstraction over platform SDKs, for a publisher other than PymSdkInterface's. No platform acts
// on its four operations.
class SdkInterface {
 public:
  static SdkInterface& Instance();  // the Android variant

  virtual ~SdkInterface() = default;
  virtual void Init() {}
  virtual void Login() {}
  virtual void Logout() {}
  virtual void Pay(const std::string& /*data*/) {}

 protected:
  SdkInterface() = default;
};

class SdkInterfaceAndroid : public SdkInterface {
 public:
  SdkInterfaceAndroid();  // throws when the SDK's class cannot be had

  // An error goes to the console.
  void SDKCall(std::string_view method, const AndroidArguments& arguments);

 private:
  std::shared_ptr<AndroidObject> sdk_;
};

class SdkInterfaceDefault : public SdkInterface {};
class SdkInterfaceiOS : public SdkInterface {};

}  // namespace tz
