#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace desktop {

// A window with a current OpenGL ES 3 context. One exists at a time.
class Window {
 public:
  enum class Mode {
    kShown,      // resizable, and at first of the device's screen size or what of it fits
    kOffscreen,  // only the context, which needs no display
  };

  // Throws with the system's reason.
  Window(Mode mode, const std::string& title);

  void Present();

 private:
  struct Video {
    explicit Video(Mode mode);
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace desktop
