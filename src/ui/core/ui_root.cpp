/*
 * Registers the scene's one UIRoot when it awakes and hands it out, either as a handle that may be
 * empty or, through Registered, as a reference.
 */
#include "ui/core/ui_root.h"

#include "base/error.h"
#include "base/process_state.h"
#include "engine/device/console.h"
#include "engine/device/device.h"
#include "engine/object/type_builder.h"

namespace tz {
namespace {

struct Registration {
  engine::Handle<UIRoot> root;
};

engine::Handle<UIRoot>& Instance() { return base::ProcessState<Registration>::Get().root; }

}  // namespace

ENGINE_TYPE(UIRoot, "UIRoot") {}

engine::Handle<engine::GameObject> UIRoot::root() {
  return Instance() ? &Instance()->game_object() : nullptr;
}

engine::Handle<engine::RectTransform> UIRoot::root_transform() {
  return Instance() ? &Instance()->rect_transform() : nullptr;
}

UIRoot& UIRoot::Registered() {
  if (!Instance()) base::Throw("there is no UIRoot in the scene");
  return *Instance();
}

float UIRoot::current_rate() {
  const engine::Device& device = engine::Device::Get();
  // A screen of 1334 by 750 gives about 1.78.
  return static_cast<float>(device.screen_width) / static_cast<float>(device.screen_height);
}

void UIRoot::Awake() {
  // The first root to awake wins. A later one returns before the base class's Awake and before the
  // registration, so the existing root stays in place while the newcomer is destroyed.
  if (Instance()) {
    engine::Destroy(this);
    engine::Console::Warning("Only one UIRoot in the scene");
    return;
  }
  UiComponent::Awake();
  Instance() = this;
}

}  // namespace tz
