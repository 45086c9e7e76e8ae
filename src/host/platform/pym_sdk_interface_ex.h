#pragma once

#include <string>

#include "base/callback.h"
#include "core/single.h"
#include "host/platform/android_bridge.h"

namespace tz {

// The launcher's caller of the publisher's SDK. The answers reach PymSdkCallback, which runs the
// two completions.
class PymSdkInterfaceEx : public Single<PymSdkInterfaceEx> {
 public:
  base::Action OnInitSuc;
  base::Callback<void(const std::string& configuration)> OnLoadAppConfigSuc;

  PymSdkInterfaceEx();  // throws when the SDK's class cannot be had

  void SdkInit();
  void LoadAppConfig(bool is_plugin) { sdk_->Call("loadAppConfig", is_plugin); }
  void LoadTicket() { sdk_->Call("ticket"); }

  // The folder of the expansion file; empty when there is none.
  std::string GetObbDir() { return AsText(sdk_->Call("getObbDir")).value_or(""); }

 private:
  std::shared_ptr<AndroidObject> sdk_;
};

}  // namespace tz
