#pragma once

#include <memory>
#include <string>

#include "desktop/window.h"
#include "engine/render/texture.h"

namespace desktop {

// Draws the running application's cameras and canvases with OpenGL ES 3, for as long as it exists.
// An offscreen display keeps render textures up to date, and draws the screen only for Capture.
class Display {
 public:
  Display(Window::Mode mode, const std::string& title);
  ~Display();

  // Draws the screen as it now is, and answers its pixels.
  engine::Picture Capture();

  int draw_calls() const;  // of the last frame or capture

 private:
  class Backend;

  Window window_;
  std::unique_ptr<Backend> backend_;
};

// Throws when the file cannot be written.
void SavePng(const engine::Picture& picture, const std::string& path);

}  // namespace desktop
