/*
 * Stores the printed lines and draws them again in each LateUpdate, so a text stays until it is
 * replaced or cleared. The current overlay is kept in process state, which Instance reads and
 * set_instance writes.
 */
#include "host/debug/gui_debug.h"

#include "base/error.h"
#include "base/process_state.h"
#include "engine/device/device.h"
#include "engine/object/type_builder.h"
#include "engine/ui/gui.h"

namespace tz {
namespace {

struct Current {
  engine::Handle<GUIDebug> instance;
};

constexpr float kLineStep = 40;
constexpr engine::GuiStyle kStyle{.font_size = 35, .bold = true};

}  // namespace

ENGINE_TYPE(GUIDebug, "GUIDebug") {}

engine::Handle<GUIDebug> GUIDebug::Instance() {
  return base::ProcessState<Current>::Get().instance;
}

void GUIDebug::set_instance(engine::Handle<GUIDebug> instance) {
  base::ProcessState<Current>::Get().instance = std::move(instance);
}

void GUIDebug::Print(std::optional<std::string> text, int index) {
  if (index < 0 || index >= std::ssize(lines_)) {
    base::Throw("line {} is not from 0 to {}", index, lines_.size() - 1);
  }
  lines_[static_cast<size_t>(index)] = std::move(text);
}

void GUIDebug::LateUpdate() {
  const engine::Device& device = engine::Device::Get();
  // The box height does not set the spacing: on a screen 1080 high each box is 108, while lines
  // start 40 apart.
  const engine::Vector2 size(static_cast<float>(device.screen_width),
                             static_cast<float>(device.screen_height) / 10);
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (!lines_[i]) continue;
    engine::Gui::Label({0, kLineStep * static_cast<float>(i), size.x, size.y}, *lines_[i], kStyle);
  }
}

}  // namespace tz
