#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/frame_hook.h"

namespace desktop {

class Display;
class Speaker;
class WindowEvents;

// Gives the running application its screen, input and sound. It must go before the application.
class Desktop {
 public:
  struct Options {
    bool headless = false;          // no window and no sound
    std::vector<std::string> taps;  // interface objects to press whenever they show
    std::string screenshot;         // where to save the last frame; empty for nowhere
  };

  // Throws when something must be drawn and cannot be.
  explicit Desktop(Options options);
  ~Desktop();

 private:
  void Tap();
  void SaveScreenshot();

  Options options_;
  std::unique_ptr<Display> display_;
  std::unique_ptr<WindowEvents> events_;
  std::unique_ptr<Speaker> speaker_;
  base::Action save_screenshot_ = [this] { SaveScreenshot(); };
  engine::FrameHook hook_{engine::FramePhase::kInput, [this] { Tap(); }};
};

}  // namespace desktop
