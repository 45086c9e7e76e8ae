/*
 * Checks both directions of the SDK layer: calls from scripts and C++ that end in Android objects,
 * and messages that come back to the launcher's handlers. A test that wants Android installs a
 * PhoneBridge before it first uses the SDK, and then reads the calls that the Phone recorded.
 * Tests that install none get the desktop behaviour. ListenAsLauncher gathers the returning events
 * in heard_, in the order in which they arrive.
 */
#include <gmock/gmock.h>

#include "base/error.h"
#include "core/config/system_config.h"
#include "core/log/glog.h"
#include "engine/device/device.h"
#include "engine/device/player_prefs.h"
#include "engine/scene/game_object.h"
#include "host/platform/pym_sdk_callback.h"
#include "host/platform/pym_sdk_interface_ex.h"
#include "host/platform/sdk_interface.h"
#include "support/script/script_test.h"

namespace tz {
namespace {

using testing::ElementsAre;

// Plays every Android object, and writes down what it is asked.
struct Phone : AndroidObject, std::enable_shared_from_this<Phone> {
  // The failing method is tested first, so that even getInstance and getView can be made to throw.
  // Lookups and height return before the recording, which leaves calls with just the SDK methods
  // that the tests compare. A method other than nickname answers with an empty value, which a
  // script sees as nil.
  AndroidValue Invoke(std::string_view method, const AndroidArguments& arguments) override {
    if (method == failing) base::Throw("no {}", method);
    // Needs a Phone that a shared_ptr owns, which is why PhoneBridge makes them with make_shared.
    if (method == "getInstance" || method == "getView") return shared_from_this();
    if (method == "height") return 450;
    calls.push_back({std::string(method), arguments});
    return method == "nickname" ? AndroidValue("Ann") : AndroidValue();
  }
  AndroidValue Get(std::string_view) override { return shared_from_this(); }

  using Recorded = std::pair<std::string, AndroidArguments>;
  std::vector<Recorded> calls;
  // Name of the one method that throws.
  std::string failing;
};

struct PhoneBridge : AndroidBridge {
  std::shared_ptr<AndroidObject> OpenClass(std::string_view) override { return phone; }
  // A new object gets a Phone of its own, so calls on it do not appear in the record of the
  // bridge's phone.
  std::shared_ptr<AndroidObject> NewObject(std::string_view) override {
    return std::make_shared<Phone>();
  }
  std::shared_ptr<Phone> phone = std::make_shared<Phone>();
};

class PlatformTest : public test::ScriptTest {
 protected:
  Phone& InstallPhone() {
    auto bridge = std::make_unique<PhoneBridge>();
    // Taken before the bridge is moved. The move passes on the pointer and not the object, so the
    // reference holds for as long as the bridge keeps its phone.
    Phone& phone = *bridge->phone;
    AndroidBridge::Install(std::move(bridge));
    return phone;
  }

  void ListenAsLauncher() {
    PymSdkCallback::InitCallback();
    PymSdkInterfaceEx::Instance().OnInitSuc = [this] { heard_.push_back("init"); };
    PymSdkInterfaceEx::Instance().OnLoadAppConfigSuc = [this](auto text) {
      heard_.push_back(text);
    };
  }

  std::vector<std::string> heard_;
};

TEST_F(PlatformTest, ScriptsCallTheSdkByItsOwnNames) {
  const Phone& phone = InstallPhone();
  RunLua(R"(
    local sdk = Vek.TZ.PymSdkInterface.Instance
    sdk:SwitchFacebookAccountLogin()
    sdk:GameCenterAccountLogin()
    sdk:SetLocalNotification(1, "wake", 8)
    sdk:LoadAppConfig(true)
    sdk:ExeCustomizeMethod("custom", "")
    assert(sdk:GetCustomizeMethod("nickname", nil) == "Ann" and sdk:GetCustomizeMethod("none") == nil))");
  // The Android names differ from the script names in more than the first letter, as
  // switchfacebookAccountLogin shows. GameCenterAccountLogin leaves no entry, and an argument that
  // is nil or absent gives an empty list.
  const std::vector<Phone::Recorded> expected = {{"switchfacebookAccountLogin", {}},
                                                 {"setLocalNotification", {1, "wake", 8}},
                                                 {"loadAppConfig", {true}},
                                                 {"custom", {""}},
                                                 {"nickname", {}},
                                                 {"none", {}}};
  EXPECT_TRUE(phone.calls == expected);
}

TEST_F(PlatformTest, AndroidErrorsReachTheCallerAndTheNextUseTriesAgain) {
  Phone& phone = InstallPhone();
  phone.failing = "getInstance";
  ExpectLuaError("return Vek.TZ.PymSdkInterface.Instance", "no getInstance");
  // From here getInstance works again, and the next use of Instance succeeds: the earlier failure
  // was not kept.
  phone.failing = "login";
  ExpectLuaError("Vek.TZ.PymSdkInterface.Instance:AutoLogin()", "AutoLogin: no login");
  // Called directly, SDKCall logs the error instead of throwing it.
  SdkInterfaceAndroid().SDKCall("login", {});
  ExpectLogged("no login");

  // The keyboard takes what the visible height of 450 leaves of the 750 high screen, so 300; when
  // the view cannot be had, the answer is 0.
  EXPECT_EQ(Eval("Vek.TZ.MobileDevicesUtils.Instance:GetKeyboardHeight()"), 750 - 450);
  phone.failing = "getView";
  EXPECT_EQ(Eval("Vek.TZ.MobileDevicesUtils.Instance:GetKeyboardHeight()"), 0);
}

TEST_F(PlatformTest, SdkInitPassesTheLanguageOrTheTestMode) {
  const Phone& phone = InstallPhone();
  engine::PlayerPrefs::SetInt("hok_languageidx", 2);
  PymSdkInterfaceEx::Instance().SdkInit();
  // The test mode takes precedence: the language index is still 2, but "999" is sent.
  SystemConfig::Init(R"({"IsPymTest": true})");
  PymSdkInterfaceEx::Instance().SdkInit();
  EXPECT_TRUE(
      (phone.calls == std::vector<Phone::Recorded>{{"sdkInit", {"2"}}, {"sdkInit", {"999"}}}));
}

TEST_F(PlatformTest, TheLauncherDecodesMessages) {
  ListenAsLauncher();
  // Codes may come as strings or as numbers. Of the seven messages two reach the handlers, the one
  // with code 104 as its unchanged text, and three are logged as faulty.
  for (const char* message : {R"({"code": "100"})", R"({"code": 101})", R"({"code":104, "a":1})",
                              "null", "{", "[1]", R"({"code": 1.5})"}) {
    engine::GameObject::Find("Shell")->SendMessage("PymSdkCallbackCustomizeEvent", message);
  }
  EXPECT_THAT(heard_, ElementsAre("init", R"({"code":104, "a":1})"));
  ExpectLogged("an SDK message", 3);
}

TEST_F(PlatformTest, OnTheDesktopTheSdkStartsAndThePackagedConfigurationServes) {
  ListenAsLauncher();
  PymSdkInterfaceEx::Instance().SdkInit();
  // No appcfg.json is packaged yet, so this request ends in the log; the same call after the file
  // is written delivers its content.
  PymSdkInterfaceEx::Instance().LoadAppConfig(true);
  RunFrames(3);
  EXPECT_THAT(GLog::GetLogInfo(), testing::HasSubstr("The app config is not config"));

  dir().Write("package/assets/appcfg.json", "{}");
  PymSdkInterfaceEx::Instance().LoadAppConfig(true);
  RunFrames(3);
  EXPECT_THAT(heard_, ElementsAre("init", "{}"));

  RunLua("Vek.TZ.MobileDevicesUtils.Instance:CopyTextToClipboard('code')");
  EXPECT_EQ(engine::Device::Get().clipboard, "code");
}

}  // namespace
}  // namespace tz
