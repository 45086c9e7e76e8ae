/*
 * Forwards requests to one Android object, which the constructor obtains. Most methods are a fixed
 * Android method name plus the arguments as they came; nothing is checked or remembered here.
 * GetCustomizeMethod hands a result back, while the other operations drop what the Android call
 * returns. The two customize methods take the name at run time and share CallWith.
 */
#pragma once

#include <optional>
#include <string>

#include "core/single.h"
#include "host/platform/android_bridge.h"

namespace tz {

// The scripts' caller of the publisher's SDK. Results come later, as messages to SdkCallback;
// errors of the Android side go to the caller.
class PymSdkInterface : public Single<PymSdkInterface> {
 public:
  using OptionalText = std::optional<std::string>;

  PymSdkInterface();  // throws when the SDK's class cannot be had

  // Starts false and is not touched by the methods of this class, Init included, so it says
  // nothing about the state of the SDK itself.
  bool isInit = false;  // for the scripts' own use

  // Start-up
  void Init() { sdk_->Call("sdkInit"); }
  void LoadAppConfig(bool is_plugins) { sdk_->Call("loadAppConfig", is_plugins); }

  // Signing in
  void AutoLogin() { sdk_->Call("login"); }
  void LoginSessionInvalidate() { sdk_->Call("loginSessionInvalidate"); }
  void LoadUserInfo() { sdk_->Call("loadUserInfo"); }
  void GuestAccountLogin() { sdk_->Call("guestAccountLogin"); }
  void GuestAccountWithoutBindLogin() { sdk_->Call("guestAccountWithoutBindLogin"); }
  void GuestAccountWithBindLogin() { sdk_->Call("guestAccountWithBindLogin"); }
  void PymPassportLogin() { sdk_->Call("pymPassportLogin"); }
  void PymPassportWithoutBindLogin() { sdk_->Call("pymPassportWithoutBindLogin"); }
  void PymPassportWithBindLogin() { sdk_->Call("pymPassportWithBindLogin"); }
  void GoogleAccountLogin() { sdk_->Call("googleAccountLogin"); }
  void FacebookAccountLogin() { sdk_->Call("facebookAccountLogin"); }
  void ThirdAccountCreatAndLogin() { sdk_->Call("thirdAccountCreatAndLogin"); }
  void ThirdAccountLogin() { sdk_->Call("thirdAccountLogin"); }

  // Switching and binding accounts
  void SwitchGuestAccountLogin() { sdk_->Call("switchGuestAccountLogin"); }
  void SwitchGuestAccountWithoutBindLogin() { sdk_->Call("switchGuestAccountWithoutBindLogin"); }
  void SwitchGuestAccountWithBindLogin() { sdk_->Call("switchGuestAccountWithBindLogin"); }
  void SwitchPymPassportLogin() { sdk_->Call("switchPymPassportLogin"); }
  void SwitchPymPassportWithoutBindLogin() { sdk_->Call("switchPymPassportWithoutBindLogin"); }
  void SwitchPymPassportWithBindLogin() { sdk_->Call("switchPymPassportWithBindLogin"); }
  void SwitchGoogleAccountLogin() { sdk_->Call("switchGoogleAccountLogin"); }
  // The string, not the C++ name, picks the Android method, and Java names are case-sensitive, so
  // the small f here counts.
  void SwitchFacebookAccountLogin() { sdk_->Call("switchfacebookAccountLogin"); }
  void BindPymPassport() { sdk_->Call("bindPymPassport"); }
  void BindGoogleAccount() { sdk_->Call("bindGoogleAccount"); }
  void BindFacebookAccount() { sdk_->Call("bindFacebookAccount"); }

  // Game Center, which Android does not have
  void BindGameCenterAccount() {}
  // With an empty body the caller gets no error, and no request leaves for the SDK that could
  // bring a message in answer.
  void GameCenterAccountLogin() {}
  void SwitchGameCenterLogin() {}
  void GameCenterLoginWithBind() {}
  void GameCenterLoginWithoutBind() {}

  // Agreements
  void RequestAgreementSigningStatus() { sdk_->Call("requestAgreementSigningStatus"); }
  void SignAgreement() { sdk_->Call("signAgreement"); }
  void RequestAssignedAgreements() { sdk_->Call("requestAssignedAgreements"); }
  void OpenPolicyDetail(int agreement_type) { sdk_->Call("openPolicyDetail", agreement_type); }
  void RequestAgreementInfo(int agreement_type) {
    sdk_->Call("requestAgreementInfo", agreement_type);
  }

  // Pages
  void Ticket() { sdk_->Call("ticket"); }
  void PresentAppRating() { sdk_->Call("presentAppRating"); }
  void PresentAppRatingWithConfirmation() { sdk_->Call("presentAppRatingWithConfirmation"); }
  void LoadWebView(const std::string& url) { sdk_->Call("loadWebView", url); }

  // Event tracking
  void SendEvent(const std::string& event_name, const std::string& json, int level) {
    // The order name, JSON, level has to match the parameters of the Android method. The JSON
    // travels as plain text and is not parsed on this side.
    sdk_->Call("sendEvent", event_name, json, level);
  }
  void AppsFlyerEvent(const std::string& event_name, const std::string& json) {
    sdk_->Call("appsFlyerTrackEvent", event_name, json);
  }

  // The store
  void LoadGoodsItems() { sdk_->Call("loadGoodsItems"); }
  void PayGoodsItem(int product_id) { sdk_->Call("payProductItem", product_id); }

  // Local notifications
  void SetLocalNotification(int id, const std::string& content, int time_hour) {
    // This call and the next take the same argument types, so swapping them would still compile;
    // the Android method name alone decides how the last number is read.
    sdk_->Call("setLocalNotification", id, content, time_hour);
  }
  void SetTimeLocalNotification(int id, const std::string& content, int time_after) {
    sdk_->Call("setTimeLocalNotification", id, content, time_after);
  }
  void CancelLocalNotification(int id) { sdk_->Call("cancelLocalNotification", id); }

  // Any other method, with one argument or none
  void ExeCustomizeMethod(const std::string& method, const OptionalText& json) {
    // The Android result is dropped here; GetCustomizeMethod is the variant that returns it.
    CallWith(method, json);
  }
  OptionalText GetCustomizeMethod(const std::string& method, const OptionalText& json) {
    // The answer is optional text, so the caller has to deal with the case of no value.
    return AsText(CallWith(method, json));
  }

 private:
  AndroidValue CallWith(const std::string& method, const OptionalText& json) {
    // An absent json selects the call without arguments, but an empty string still counts as one
    // argument. For the method "foo", no json calls foo(), while json "" calls foo with an empty
    // string; Java treats these as different overloads.
    return json ? sdk_->Call(method, *json) : sdk_->Call(method);
  }

  // The methods use it without a null check, which relies on the constructor throwing rather than
  // leaving an object without its SDK.
  std::shared_ptr<AndroidObject> sdk_;
};

}  // namespace tz
