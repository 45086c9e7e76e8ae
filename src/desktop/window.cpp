#include "desktop/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <vector>

#include "base/error.h"
#include "engine/device/console.h"
#include "engine/device/device.h"

namespace desktop {
namespace {

// Graphics drivers keep tables for the life of the process. Were they unloaded with the window,
// those would be lost, and a leak checker would lay them at our door.
void KeepDriversLoaded() {
  std::vector<std::string> libraries;
  const auto note = [](dl_phdr_info* library, size_t, void* list) {
    static_cast<std::vector<std::string>*>(list)->push_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(note, &libraries);
  for (const std::string& library : libraries) {
    dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

// A shown window opens at the screen's size, or at the largest size of that aspect that the
// display's usable area takes in, title bar and borders included where the system tells them.
void FitToDisplay(SDL_Window* window) {
  engine::Device& device = engine::Device::Get();
  const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0)
    top = left = bottom = right = 0;
  const int64_t width = device.screen_width, height = device.screen_height;
  const int64_t room_width = usable.w - left - right, room_height = usable.h - top - bottom;
  if (room_width <= 0 || room_height <= 0 || (width <= room_width && height <= room_height)) return;
  // In whole pixels, so that the side that limits fills its room exactly.
  if (room_width * height <= room_height * width) {
    device.screen_width = static_cast<int>(room_width);
    device.screen_height = static_cast<int>(std::max<int64_t>(room_width * height / width, 1));
  } else {
    device.screen_height = static_cast<int>(room_height);
    device.screen_width = static_cast<int>(std::max<int64_t>(room_height * width / height, 1));
  }
  SDL_SetWindowSize(window, device.screen_width, device.screen_height);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                        SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

}  // namespace

Window::Video::Video(Mode mode) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the application has its own
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  if (mode == Mode::kOffscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) base::Throw("cannot use the display: {}", SDL_GetError());
  if (mode == Mode::kShown && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
    engine::Console::Warning("there is no display: the window cannot be seen");
  }
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(Mode mode, const std::string& title)
    : video_(mode), window_(nullptr, &SDL_DestroyWindow), context_(nullptr, &SDL_GL_DeleteContext) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  const engine::Device& device = engine::Device::Get();
  const Uint32 kind = mode == Mode::kShown ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN;
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 device.screen_width, device.screen_height,
                                 SDL_WINDOW_OPENGL | kind));
  if (!window_) base::Throw("cannot open a window: {}", SDL_GetError());
  if (mode == Mode::kShown) FitToDisplay(window_.get());
  context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) base::Throw("cannot use OpenGL ES 3: {}", SDL_GetError());
  KeepDriversLoaded();
  SDL_GL_SetSwapInterval(0);  // the application paces the frames
}

void Window::Present() { SDL_GL_SwapWindow(window_.get()); }

}  // namespace desktop
