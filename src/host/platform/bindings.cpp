#include "host/platform/mobile_devices_utils.h"
#include "host/platform/pym_sdk_interface.h"
#include "script/binding.h"

namespace tz {

SCRIPT_BINDINGS(Platform) {
  using Sdk = PymSdkInterface;
  bind.Class<Sdk>("Vek.TZ.PymSdkInterface")
      .Singleton()
      .Field("isInit", &Sdk::isInit)
      .Method("LoadAppConfig", &Sdk::LoadAppConfig)
      .Method("AutoLogin", &Sdk::AutoLogin)
      .Method("LoginSessionInvalidate", &Sdk::LoginSessionInvalidate)
      .Method("LoadUserInfo", &Sdk::LoadUserInfo)
      .Method("GuestAccountLogin", &Sdk::GuestAccountLogin)
      .Method("GuestAccountWithoutBindLogin", &Sdk::GuestAccountWithoutBindLogin)
      .Method("GuestAccountWithBindLogin", &Sdk::GuestAccountWithBindLogin)
      .Method("PymPassportLogin", &Sdk::PymPassportLogin)
      .Method("PymPassportWithoutBindLogin", &Sdk::PymPassportWithoutBindLogin)
      .Method("PymPassportWithBindLogin", &Sdk::PymPassportWithBindLogin)
      .Method("GoogleAccountLogin", &Sdk::GoogleAccountLogin)
      .Method("FacebookAccountLogin", &Sdk::FacebookAccountLogin)
      .Method("ThirdAccountCreatAndLogin", &Sdk::ThirdAccountCreatAndLogin)
      .Method("ThirdAccountLogin", &Sdk::ThirdAccountLogin)
      .Method("SwitchGuestAccountLogin", &Sdk::SwitchGuestAccountLogin)
      .Method("SwitchGuestAccountWithoutBindLogin", &Sdk::SwitchGuestAccountWithoutBindLogin)
      .Method("SwitchGuestAccountWithBindLogin", &Sdk::SwitchGuestAccountWithBindLogin)
      .Method("SwitchPymPassportLogin", &Sdk::SwitchPymPassportLogin)
      .Method("SwitchPymPassportWithoutBindLogin", &Sdk::SwitchPymPassportWithoutBindLogin)
      .Method("SwitchPymPassportWithBindLogin", &Sdk::SwitchPymPassportWithBindLogin)
      .Method("SwitchGoogleAccountLogin", &Sdk::SwitchGoogleAccountLogin)
      .Method("SwitchFacebookAccountLogin", &Sdk::SwitchFacebookAccountLogin)
      .Method("BindPymPassport", &Sdk::BindPymPassport)
      .Method("BindGoogleAccount", &Sdk::BindGoogleAccount)
      .Method("BindFacebookAccount", &Sdk::BindFacebookAccount)
      .Method("BindGameCenterAccount", &Sdk::BindGameCenterAccount)
      .Method("GameCenterAccountLogin", &Sdk::GameCenterAccountLogin)
      .Method("SwitchGameCenterLogin", &Sdk::SwitchGameCenterLogin)
      .Method("GameCenterLoginWithBind", &Sdk::GameCenterLoginWithBind)
      .Method("GameCenterLoginWithoutBind", &Sdk::GameCenterLoginWithoutBind)
      .Method("RequestAgreementSigningStatus", &Sdk::RequestAgreementSigningStatus)
      .Method("SignAgreement", &Sdk::SignAgreement)
      .Method("RequestAssignedAgreements", &Sdk::RequestAssignedAgreements)
      .Method("OpenPolicyDetail", &Sdk::OpenPolicyDetail)
      .Method("RequestAgreementInfo", &Sdk::RequestAgreementInfo)
      .Method("Ticket", &Sdk::Ticket)
      .Method("PresentAppRating", &Sdk::PresentAppRating)
      .Method("PresentAppRatingWithConfirmation", &Sdk::PresentAppRatingWithConfirmation)
      .Method("LoadWebView", &Sdk::LoadWebView)
      .Method("SendEvent", &Sdk::SendEvent)
      .Method("AppsFlyerEvent", &Sdk::AppsFlyerEvent)
      .Method("LoadGoodsItems", &Sdk::LoadGoodsItems)
      .Method("PayGoodsItem", &Sdk::PayGoodsItem)
      .Method("SetLocalNotification", &Sdk::SetLocalNotification)
      .Method("SetTimeLocalNotification", &Sdk::SetTimeLocalNotification)
      .Method("CancelLocalNotification", &Sdk::CancelLocalNotification)
      .Method("ExeCustomizeMethod", &Sdk::ExeCustomizeMethod)
      .Method("GetCustomizeMethod", &Sdk::GetCustomizeMethod);

  bind.Class<MobileDevicesUtils>("Vek.TZ.MobileDevicesUtils")
      .Singleton()
      .Method("CopyTextToClipboard", &MobileDevicesUtils::CopyTextToClipboard)
      .Method("GetKeyboardHeight", &MobileDevicesUtils::GetKeyboardHeight);
}

}  // namespace tz
