#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tz {

class AndroidObject;

// An argument or a result. The first alternative is null, and the result of a void method.
using AndroidValue =
    std::variant<std::monostate, bool, int, std::string, std::shared_ptr<AndroidObject>>;
using AndroidArguments = std::vector<AndroidValue>;

// An object on the Android side, or a class, whose members are then the static ones. Errors of
// that side are exceptions.
class AndroidObject {
 public:
  virtual ~AndroidObject() = default;

  virtual AndroidValue Invoke(std::string_view method, const AndroidArguments& arguments) = 0;
  virtual AndroidValue Get(std::string_view field) = 0;

  template <class... Args>
  AndroidValue Call(std::string_view method, const Args&... arguments) {
    return Invoke(method, {AndroidValue(arguments)...});
  }
};

// Each throws for a value of another kind. Only a text may be null.
std::shared_ptr<AndroidObject> AsObject(const AndroidValue& value);
std::optional<std::string> AsText(const AndroidValue& value);
int AsInt(const AndroidValue& value);

// The way to the Android side, which answers with messages to the scene object kReceiver. Until
// another is installed it is the desktop's stand-in. For the main thread only.
class AndroidBridge {
 public:
  static constexpr std::string_view kSdkClass = "com.vek.common.SdkImplement";
  static constexpr std::string_view kDeviceUtilsClass = "com.vek.common.KwClientUtils";
  static constexpr std::string_view kPlayerClass = "com.vek.common.Player";
  static constexpr std::string_view kRectClass = "android.graphics.Rect";

  static constexpr std::string_view kReceiver = "Shell";
  static constexpr std::string_view kLauncherMessage = "PymSdkCallbackCustomizeEvent";
  static constexpr std::string_view kGameMessage = "SdkCallbackCustomizeEvent";

  static AndroidBridge& Get();
  static void Install(std::unique_ptr<AndroidBridge> bridge);

  virtual ~AndroidBridge() = default;

  virtual std::shared_ptr<AndroidObject> OpenClass(std::string_view class_name) = 0;
  virtual std::shared_ptr<AndroidObject> NewObject(std::string_view class_name) = 0;

  // What the class's static "getInstance" answers.
  std::shared_ptr<AndroidObject> InstanceOf(std::string_view class_name);
};

}  // namespace tz
