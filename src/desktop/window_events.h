#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/frame_hook.h"
#include "engine/math/rect.h"

union SDL_Event;

namespace desktop {

// Hands a window's input, size, focus and closing to the engine every frame, and carries out the
// engine's wishes: text input, the clipboard, and keeping the screen awake.
class WindowEvents {
 public:
  WindowEvents();  // while the window exists

 private:
  void Poll();
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void CarryOutWishes();

  engine::Vector2 mouse_;
  std::vector<std::optional<int64_t>> fingers_;  // the system's id for each pointer id in use
  std::optional<engine::Rect> text_input_area_;
  std::string clipboard_;  // as the system last had it from us, or we from the system
  bool never_sleep_ = false;
  engine::FrameHook hook_{engine::FramePhase::kInput, [this] { Poll(); }};
};

}  // namespace desktop
