/*
 * Holds the one bridge through which the process talks to the Android side, and unpacks the
 * variants that it answers with. Get works before Install, since the state starts out with a
 * DesktopBridge.
 */
#include "host/platform/android_bridge.h"

#include "base/error.h"
#include "base/process_state.h"
#include "host/platform/desktop_bridge.h"

namespace tz {
namespace {

struct Installed {
  std::unique_ptr<AndroidBridge> bridge = std::make_unique<DesktopBridge>();
};

template <class T>
const T& Expect(const AndroidValue& value, std::string_view what) {
  // The kind must match exactly, with no conversion: a bool is refused where an int is expected.
  const T* const found = std::get_if<T>(&value);
  if (!found) base::Throw("the Android side did not answer with {}", what);
  return *found;
}

}  // namespace

std::shared_ptr<AndroidObject> AsObject(const AndroidValue& value) {
  return Expect<std::shared_ptr<AndroidObject>>(value, "an object");
}

std::optional<std::string> AsText(const AndroidValue& value) {
  if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
  return Expect<std::string>(value, "a text");
}

int AsInt(const AndroidValue& value) { return Expect<int>(value, "an integer"); }

AndroidBridge& AndroidBridge::Get() { return *base::ProcessState<Installed>::Get().bridge; }

// This destroys the earlier bridge, so a reference kept from Get must not be used afterwards.
void AndroidBridge::Install(std::unique_ptr<AndroidBridge> bridge) {
  base::ProcessState<Installed>::Get().bridge = std::move(bridge);
}

std::shared_ptr<AndroidObject> AndroidBridge::InstanceOf(std::string_view class_name) {
  return AsObject(OpenClass(class_name)->Call("getInstance"));
}

}  // namespace tz
