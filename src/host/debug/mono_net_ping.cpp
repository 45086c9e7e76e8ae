#include "host/debug/mono_net_ping.h"

#include <fmt/core.h>

#include <iterator>

#include "battle/models/lighting/reflor_render.h"
#include "battle/view/entity_render.h"
#include "engine/device/device.h"
#include "engine/device/time.h"
#include "engine/object/type_builder.h"
#include "engine/ui/gui.h"

namespace tz {
namespace {

constexpr double kMeasureInterval = 0.5;
constexpr double kLowFps = 10;
constexpr double kThreeDigits = 999.5;  // rounds to 1000 from here
constexpr float kPing = 0;              // nothing measures it for the overlay

constexpr engine::GuiStyle kNormalStyle{.font_size = 30};
constexpr engine::GuiStyle kLowStyle{.font_size = 30, .color = {1, 0, 0}};

}  // namespace

ENGINE_TYPE(MonoNetPing, "MonoNetPing") {}

void MonoNetPing::Update() {
  ++frames_;
  const double now = engine::Time::precise_realtime();
  if (now <= last_measured_ + kMeasureInterval) return;
  fps_ = std::exchange(frames_, 0) / (now - last_measured_);
  last_measured_ = now;
}

void MonoNetPing::LateUpdate() {
  using engine::Gui;
  const auto width = static_cast<float>(engine::Device::Get().screen_width);
  if (fps_ <= kLowFps) {
    Gui::Label({width - 200, 0, 100, 30}, fmt::format("fps:{:.0f}", fps_), kLowStyle);
    Gui::Label({width - 350, 0, 100, 30}, fmt::format("ping:{:.3f}", kPing), kNormalStyle);
    return;
  }
  // More digits of the frame rate would push the counts off the screen, and from 1000 on the
  // three significant ones would be an exponent.
  const std::string fps =
      fps_ < kThreeDigits ? fmt::format("{:.3g}", fps_) : fmt::format("{:.0f}", fps_);
  const std::string text =
      fmt::format("ping:{:.3f}  fps:{}  rc:{}  reflor:{}", kPing, fps,
                  EntityRender::GetRenderCount(), ReflorRender::GetReflorCount());
  Gui::Label({width - 500, 0, 200, 30}, text, kNormalStyle);
}

}  // namespace tz
