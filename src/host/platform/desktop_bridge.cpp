#include "host/platform/desktop_bridge.h"

#include "base/error.h"
#include "core/log/glog.h"
#include "engine/application.h"
#include "engine/device/device.h"
#include "engine/frame_hook.h"
#include "engine/scene/game_object.h"
#include "host/platform/pym_sdk_callback.h"

namespace tz {
namespace {

// The SDK's answers, which arrive at the start of the next frame.
class Answers {
 public:
  static void Send(int code) { base::ProcessState<Answers>::Get().codes_.push_back(code); }

 private:
  // Once the game listens, the request was its own, and the launcher must not start it again.
  void Deliver() {
    for (const int code : std::exchange(codes_, {})) {
      const std::string text = fmt::format(R"({{"code": {}}})", code);
      const auto receiver = engine::GameObject::Find(AndroidBridge::kReceiver);
      if (receiver && !receiver->SendMessage(AndroidBridge::kGameMessage, text)) {
        receiver->SendMessage(AndroidBridge::kLauncherMessage, text);
      }
    }
  }

  std::vector<int> codes_;
  engine::FrameHook hook_{engine::FramePhase::kOperations, [this] { Deliver(); }};
};

// Plays every class and object: no two of them have a member of the same name.
class StandIn final : public AndroidObject {
 public:
  AndroidValue Invoke(std::string_view method, const AndroidArguments& arguments) override {
    GLog::Info(fmt::format("Android call: {}", method));
    if (method == "getInstance" || method == "getView") return std::make_shared<StandIn>();
    if (method == "getObbDir") return engine::Application::data_path();
    if (method == "height") return engine::Device::Get().screen_height;  // no keyboard covers it

    if (method == "sdkInit") {
      Answers::Send(PymSdkCallback::ACTION_RET_PYM_INIT_SUCCESS);
    } else if (method == "loadAppConfig") {
      Answers::Send(PymSdkCallback::ACTION_RET_PYM_APPCONFIG_FAILED);
    } else if (method == "copyTextToClipboard" && !arguments.empty()) {
      engine::Device::Get().clipboard = AsText(arguments.front()).value_or("");
    }
    return {};
  }

  AndroidValue Get(std::string_view /*field*/) override { return std::make_shared<StandIn>(); }
};

}  // namespace

std::shared_ptr<AndroidObject> DesktopBridge::OpenClass(std::string_view /*class_name*/) {
  return std::make_shared<StandIn>();
}

std::shared_ptr<AndroidObject> DesktopBridge::NewObject(std::string_view class_name) {
  return OpenClass(class_name);
}

}  // namespace tz
