/*
 * Renders the engine's cameras and canvases with OpenGL. The render loop drives the backend:
 * BeginFrame clears the screen, Draw renders a camera into its texture or the screen, and EndFrame
 * lays the overlay canvases on top and presents. What counts as the screen is screen_: framebuffer
 * 0 for a shown window, a temporary target during Capture, or nothing, when cameras without a
 * target texture are skipped.
 */
#include "desktop/display.h"

#include <stb_image_write.h>

#include "base/error.h"
#include "base/files.h"
#include "desktop/gl/scene_drawer.h"
#include "engine/device/device.h"
#include "engine/render/render_loop.h"
#include "engine/ui/canvas/canvas_system.h"

namespace desktop {
namespace {

engine::Vector2 ScreenSize() {
  return {engine::Device::Get().screen_width, engine::Device::Get().screen_height};
}

void Target(GLuint framebuffer, engine::Vector2 pixels) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, static_cast<GLsizei>(pixels.x), static_cast<GLsizei>(pixels.y));
}

void Clear(engine::CameraClearFlags flags, engine::Color color) {
  if (flags == engine::CameraClearFlags::Nothing) return;
  const bool colors = flags == engine::CameraClearFlags::SolidColor;
  // glClear obeys the depth mask, and drawing a canvas leaves that mask off.
  glDepthMask(GL_TRUE);
  // Colors are multiplied by their alpha to suit the blending set up in Backend.
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (colors ? GL_COLOR_BUFFER_BIT : 0));
}

View ViewOf(const engine::Camera& camera) {
  const engine::Matrix4 world_to_camera = camera.world_to_camera();
  const engine::Matrix4 camera_to_world = engine::Inverse(world_to_camera);
  // An orthographic camera looks along one direction everywhere, so its view gets the z axis; a
  // perspective one gets the camera's position.
  return {camera.projection() * world_to_camera, camera_to_world[camera.orthographic() ? 2 : 3],
          camera.pixel_size(), camera.target_texture().get()};
}

// World coordinates are pixels, and depth does not count.
View OverlayView() {
  const engine::Vector2 pixels = ScreenSize();
  // With a width of 1000 pixels, x = 0 lands on -1, 500 on 0 and 1000 on 1. The zero z scale
  // flattens depth.
  return {engine::Trs({-1, -1, 0}, {}, {2 / pixels.x, 2 / pixels.y, 0}), {0, 0, -1, 0}, pixels};
}

}  // namespace

class Display::Backend final : public engine::RenderBackend {
 public:
  explicit Backend(Window* shown) : shown_(shown) {
    if (shown) screen_ = 0;
    // Sources are premultiplied, so they are added whole and only the background is dimmed by
    // their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    engine::RenderLoop::Get().set_backend(this);
  }
  ~Backend() { engine::RenderLoop::Get().set_backend(nullptr); }

  void BeginFrame() override {
    draw_calls = 0;
    assets_.DropDestroyed();
    canvases_.DropDestroyed();
    if (!screen_) return;
    Target(*screen_, ScreenSize());
    Clear(engine::CameraClearFlags::SolidColor, engine::kBlack);
  }

  void Draw(const engine::Camera& camera) override {
    engine::Color background = camera.background_color();
    if (const auto& texture = camera.target_texture()) {
      Target(assets_.Of(*texture).target->framebuffer, camera.pixel_size());
    } else if (screen_) {
      Target(*screen_, ScreenSize());
      // The screen is opaque whatever the camera says; a target texture keeps the background's
      // alpha.
      background.a = 1;
    } else {
      return;
    }
    engine::CanvasSystem::Get().Update();  // a camera may be drawn in the middle of a frame
    Clear(camera.clear_flags(), background);
    draw_calls += scene_.Draw(camera, ViewOf(camera));
  }

  void EndFrame() override {
    if (!screen_) return;
    Target(*screen_, ScreenSize());
    glDisable(GL_DEPTH_TEST);
    for (engine::Canvas* const canvas : engine::CanvasSystem::Get().drawn_canvases()) {
      if (canvas->is_overlay()) draw_calls += canvases_.Draw(*canvas, OverlayView());
    }
    // A generated framebuffer is never named 0, so Capture does not present. The value 0 is set
    // only along with a window, so shown_ is not null here.
    if (screen_ == 0u) shown_->Present();
  }

  engine::Picture Capture() {
    engine::Picture picture{engine::Device::Get().screen_width,
                            engine::Device::Get().screen_height};
    const GlTexture color;
    const GpuTarget target(color, picture.width, picture.height);
    // DrawFrame comes back into BeginFrame, Draw and EndFrame, which now take this target for the
    // screen.
    const std::optional<GLuint> usual = std::exchange(screen_, target.framebuffer);
    engine::CanvasSystem::Get().Update();
    engine::RenderLoop::Get().DrawFrame();
    screen_ = usual;

    picture.rgba.resize(size_t{4} * picture.width * picture.height);
    // EndFrame has left the target bound, so its pixels are read. OpenGL gives the bottom row
    // first, which is why SavePng flips the picture.
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.rgba.data());
    if (const GLenum error = glGetError()) base::Throw("drawing met OpenGL error {:#x}", error);
    for (size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) picture.rgba[alpha] = 255;
    return picture;
  }

  int draw_calls = 0;

 private:
  Window* shown_;
  std::optional<GLuint> screen_;  // the framebuffer that stands for the screen, if any
  GpuAssets assets_;
  Programs programs_;
  CanvasDrawer canvases_{assets_, programs_};
  SceneDrawer scene_{assets_, programs_, canvases_};
};

// window_ is declared before backend_, so the window is made first and outlives the backend's
// OpenGL objects.
Display::Display(Window::Mode mode, const std::string& title)
    : window_(mode, title),
      backend_(std::make_unique<Backend>(mode == Window::Mode::kShown ? &window_ : nullptr)) {}

Display::~Display() = default;

engine::Picture Display::Capture() { return backend_->Capture(); }

int Display::draw_calls() const { return backend_->draw_calls; }

void SavePng(const engine::Picture& picture, const std::string& path) {
  const auto append = [](void* file, void* bytes, int count) {
    static_cast<std::string*>(file)->append(static_cast<char*>(bytes), static_cast<size_t>(count));
  };
  std::string file;
  // The flip is a global setting of the library, so it is put back after the encoding.
  stbi_flip_vertically_on_write(true);
  const bool encoded = stbi_write_png_to_func(append, &file, picture.width, picture.height, 4,
                                              picture.rgba.data(), 0);
  stbi_flip_vertically_on_write(false);
  if (!encoded) base::Throw("cannot encode {}", path);
  base::WriteFile(path, file);
}

}  // namespace desktop
