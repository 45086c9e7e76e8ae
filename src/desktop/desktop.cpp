/*
 * Sets up the devices the options ask for, then serves two callbacks: one presses named interface
 * objects in a frame's input phase, the other saves a picture when the application quits. A shown
 * window comes with input and sound; a headless run gets an offscreen display if it has a
 * screenshot to save, and otherwise no display.
 */
#include "desktop/desktop.h"

#include "base/error.h"
#include "desktop/display.h"
#include "desktop/speaker.h"
#include "desktop/window_events.h"
#include "engine/application.h"
#include "engine/device/console.h"
#include "engine/device/time.h"
#include "engine/ui/events/event_system.h"

namespace desktop {
namespace {

using engine::Application;

// Leaves a screen time to answer one tap before the next.
constexpr int kFramesBetweenTaps = 10;

}  // namespace

Desktop::Desktop(Options options) : options_(std::move(options)) {
  const std::string& title = Application::info().identifier;
  if (!options_.headless) {
    display_ = std::make_unique<Display>(Window::Mode::kShown, title);
    events_ = std::make_unique<WindowEvents>();
    try {
      speaker_ = std::make_unique<Speaker>();
    } catch (const base::Error& error) {
      engine::Console::Warning(fmt::format("{}: the game is silent", error.what()));
    }
  } else if (!options_.screenshot.empty()) {
    display_ = std::make_unique<Display>(Window::Mode::kOffscreen, title);
  }
  // Added only with a path, and a path means that one of the branches above has made display_.
  if (!options_.screenshot.empty()) Application::quitting().Add(save_screenshot_);
}

Desktop::~Desktop() { Application::quitting().Remove(save_screenshot_); }

void Desktop::Tap() {
  if (engine::Time::frame_count() % kFramesBetweenTaps != 0) return;
  for (const std::string& name : options_.taps) engine::EventSystem::Tap(name);
}

void Desktop::SaveScreenshot() {
  try {
    SavePng(display_->Capture(), options_.screenshot);
  } catch (const base::Error& error) {
    Application::Fail(error.what());
  }
}

}  // namespace desktop
