#pragma once

#include <vector>

#include "engine/frame_hook.h"
#include "engine/render/camera.h"

namespace engine {

class Renderer;
class RenderWatcher;

// What turns the scene into pixels. A headless run has none.
class RenderBackend {
 public:
  virtual void BeginFrame() = 0;
  virtual void Draw(const Camera& camera) = 0;  // on request, also between frames
  virtual void EndFrame() = 0;                  // what lies over all cameras

 protected:
  ~RenderBackend() = default;
};

// Takes the cameras through each frame, with or without a back end.
class RenderLoop {
 public:
  static RenderLoop& Get();

  void set_backend(RenderBackend* backend) { backend_ = backend; }

  // In the order they were enabled.
  const std::vector<Camera*>& cameras() const { return cameras_; }

  // The enabled ones, in no particular order.
  const std::vector<Renderer*>& renderers() const { return renderers_; }

  // Runs by itself at the end of each frame.
  void DrawFrame();
  void Draw(Camera& camera);

 private:
  friend class Camera;
  friend class Renderer;
  friend class RenderWatcher;

  void TellWatchers(Camera& camera);

  RenderBackend* backend_ = nullptr;
  std::vector<Camera*> cameras_;
  std::vector<Camera*> frame_cameras_;
  std::vector<Renderer*> renderers_;
  std::vector<RenderWatcher*> watchers_;
  FrameHook hook_{FramePhase::kDraw, [this] { DrawFrame(); }};
};

}  // namespace engine
