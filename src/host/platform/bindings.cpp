/*
 * Publishes two native singletons to the game's scripts: the SDK's requests and the device
 * helpers. The quoted class and method names are what scripts look up, so renaming one breaks its
 * callers, while a C++ method can be renamed freely as long as its pointer here follows. The two
 * classes answer differently. An SDK request returns before its outcome is known, and the outcome
 * comes as a message to the scripts' entry function, whereas the device helpers do their work
 * within the call and hand back any result directly.
 */
#include "host/platform/mobile_devices_utils.h"
#include "host/platform/pym_sdk_interface.h"
#include "script/binding.h"

namespace tz {

// A Doc with two texts gives the parameter names first and then the description; one text means
// that the method takes none. A login or purchase call that returns has therefore only been sent,
// and scripts must wait for the message, which on the desktop bridge never comes for these. The
// two notification calls read their third argument differently: 20 is the hour of the day for
// SetLocalNotification but a delay for SetTimeLocalNotification. The last two methods take an SDK
// method's name as text, so they can reach one that has no entry of its own, and a misspelt name
// shows up only at run time.
SCRIPT_BINDINGS(Platform) {
  using Sdk = PymSdkInterface;
  using script::Doc;
  // Every call is answered later, if at all, by an SDK message to GameMain.SdkCallbackEvent.
  bind.Class<Sdk>("Vek.TZ.PymSdkInterface")
      .Singleton()
      .Field("isInit", &Sdk::isInit,
             Doc("A flag for the scripts' own use; the client never reads it"))
      .Method("LoadAppConfig", &Sdk::LoadAppConfig,
              Doc("isPlugins", "Asks the SDK for the app configuration"))
      .Method("AutoLogin", &Sdk::AutoLogin, Doc("Signs in with the last account"))
      .Method("LoginSessionInvalidate", &Sdk::LoginSessionInvalidate,
              Doc("Ends the signed-in session"))
      .Method("LoadUserInfo", &Sdk::LoadUserInfo, Doc("Asks for the signed-in account's details"))
      .Method("GuestAccountLogin", &Sdk::GuestAccountLogin, Doc("Signs in as a guest"))
      .Method("GuestAccountWithoutBindLogin", &Sdk::GuestAccountWithoutBindLogin,
              Doc("Signs in as a guest without a bound account"))
      .Method("GuestAccountWithBindLogin", &Sdk::GuestAccountWithBindLogin,
              Doc("Signs in as a guest with a bound account"))
      .Method("PymPassportLogin", &Sdk::PymPassportLogin,
              Doc("Signs in with the publisher's passport"))
      .Method("PymPassportWithoutBindLogin", &Sdk::PymPassportWithoutBindLogin,
              Doc("Signs in with the passport, without binding"))
      .Method("PymPassportWithBindLogin", &Sdk::PymPassportWithBindLogin,
              Doc("Signs in with the passport and binds it"))
      .Method("GoogleAccountLogin", &Sdk::GoogleAccountLogin, Doc("Signs in with a Google account"))
      .Method("FacebookAccountLogin", &Sdk::FacebookAccountLogin,
              Doc("Signs in with a Facebook account"))
      .Method("ThirdAccountCreatAndLogin", &Sdk::ThirdAccountCreatAndLogin,
              Doc("Makes a third-party account and signs in"))
      .Method("ThirdAccountLogin", &Sdk::ThirdAccountLogin,
              Doc("Signs in with a third-party account"))
      .Method("SwitchGuestAccountLogin", &Sdk::SwitchGuestAccountLogin,
              Doc("Switches to a guest account"))
      .Method("SwitchGuestAccountWithoutBindLogin", &Sdk::SwitchGuestAccountWithoutBindLogin,
              Doc("Switches to a guest account without binding"))
      .Method("SwitchGuestAccountWithBindLogin", &Sdk::SwitchGuestAccountWithBindLogin,
              Doc("Switches to a guest account with binding"))
      .Method("SwitchPymPassportLogin", &Sdk::SwitchPymPassportLogin,
              Doc("Switches to a passport account"))
      .Method("SwitchPymPassportWithoutBindLogin", &Sdk::SwitchPymPassportWithoutBindLogin,
              Doc("Switches to a passport account without binding"))
      .Method("SwitchPymPassportWithBindLogin", &Sdk::SwitchPymPassportWithBindLogin,
              Doc("Switches to a passport account with binding"))
      .Method("SwitchGoogleAccountLogin", &Sdk::SwitchGoogleAccountLogin,
              Doc("Switches to a Google account"))
      .Method("SwitchFacebookAccountLogin", &Sdk::SwitchFacebookAccountLogin,
              Doc("Switches to a Facebook account"))
      .Method("BindPymPassport", &Sdk::BindPymPassport, Doc("Binds the account to a passport"))
      .Method("BindGoogleAccount", &Sdk::BindGoogleAccount,
              Doc("Binds the account to a Google account"))
      .Method("BindFacebookAccount", &Sdk::BindFacebookAccount,
              Doc("Binds the account to a Facebook account"))
      .Method("BindGameCenterAccount", &Sdk::BindGameCenterAccount,
              Doc("Does nothing on this platform"))
      .Method("GameCenterAccountLogin", &Sdk::GameCenterAccountLogin,
              Doc("Does nothing on this platform"))
      .Method("SwitchGameCenterLogin", &Sdk::SwitchGameCenterLogin,
              Doc("Does nothing on this platform"))
      .Method("GameCenterLoginWithBind", &Sdk::GameCenterLoginWithBind,
              Doc("Does nothing on this platform"))
      .Method("GameCenterLoginWithoutBind", &Sdk::GameCenterLoginWithoutBind,
              Doc("Does nothing on this platform"))
      .Method("RequestAgreementSigningStatus", &Sdk::RequestAgreementSigningStatus,
              Doc("Asks which agreements the player has signed"))
      .Method("SignAgreement", &Sdk::SignAgreement, Doc("Signs the agreements shown"))
      .Method("RequestAssignedAgreements", &Sdk::RequestAssignedAgreements,
              Doc("Asks for the agreements the player must sign"))
      .Method("OpenPolicyDetail", &Sdk::OpenPolicyDetail,
              Doc("agreementType", "Shows the text of one agreement"))
      .Method("RequestAgreementInfo", &Sdk::RequestAgreementInfo,
              Doc("agreementType", "Asks for one agreement's details"))
      .Method("Ticket", &Sdk::Ticket, Doc("Opens the support ticket page"))
      .Method("PresentAppRating", &Sdk::PresentAppRating, Doc("Shows the store's rating prompt"))
      .Method("PresentAppRatingWithConfirmation", &Sdk::PresentAppRatingWithConfirmation,
              Doc("Asks first, then shows the rating prompt"))
      .Method("LoadWebView", &Sdk::LoadWebView, Doc("url", "Shows a web page"))
      .Method("SendEvent", &Sdk::SendEvent,
              Doc("eventName, jsonStr, level", "Reports an analytics event with JSON details"))
      .Method("AppsFlyerEvent", &Sdk::AppsFlyerEvent,
              Doc("eventName, jsonStr", "Reports an attribution event with JSON details"))
      .Method("LoadGoodsItems", &Sdk::LoadGoodsItems, Doc("Asks for the store's items"))
      .Method("PayGoodsItem", &Sdk::PayGoodsItem,
              Doc("productId", "Starts the purchase of a store item"))
      .Method("SetLocalNotification", &Sdk::SetLocalNotification,
              Doc("nid, content, timeHour", "Schedules notice nid daily at that hour"))
      .Method("SetTimeLocalNotification", &Sdk::SetTimeLocalNotification,
              Doc("nid, content, timeAfter", "Schedules notice nid after that time"))
      .Method("CancelLocalNotification", &Sdk::CancelLocalNotification,
              Doc("nid", "Cancels notice nid"))
      .Method("ExeCustomizeMethod", &Sdk::ExeCustomizeMethod,
              Doc("method, jsonParams", "Calls the SDK method of that name; empty params for none"))
      .Method("GetCustomizeMethod", &Sdk::GetCustomizeMethod,
              Doc("method, jsonParams", "The same, answering the method's text"));

  // Creating this singleton asks the bridge for the device class and throws when that fails, so
  // even the first height query can fail before its own handler is in place. After that the two
  // methods treat errors differently. CopyTextToClipboard lets an exception from the Android side
  // through, while GetKeyboardHeight turns any standard exception into 0. A script thus cannot
  // tell a closed keyboard from a failed query, and should take 0 as "leave the layout alone". On
  // the desktop bridge the height is 0 as well, because the visible frame there is as high as the
  // screen.
  bind.Class<MobileDevicesUtils>("Vek.TZ.MobileDevicesUtils")
      .Singleton()
      .Method("CopyTextToClipboard", &MobileDevicesUtils::CopyTextToClipboard,
              Doc("text", "Puts the text on the clipboard"))
      .Method("GetKeyboardHeight", &MobileDevicesUtils::GetKeyboardHeight,
              Doc("Pixels the on-screen keyboard and system bars cover; 0 when unknown"));
}

}  // namespace tz
