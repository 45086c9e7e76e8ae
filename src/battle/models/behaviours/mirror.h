#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace tz {

// A planar mirror. Whenever a camera is about to draw its object, it draws that camera's reflected
// view into the texture "_Ref" of the object's material. Mirrors do not reflect in one another.
class Lumex_Mirror : public engine::RenderWatcher {
  ENGINE_OBJECT(Lumex_Mirror, engine::RenderWatcher)

 protected:
  void OnWillRenderObject(engine::Camera& camera) override;
  void OnDisable() override;

 private:
  struct CameraPair {
    engine::Handle<engine::Camera> viewer, reflection;
  };

  void EnsureTexture();
  engine::Camera& ReflectionCameraOf(engine::Camera& viewer);
  void DrawReflection(const engine::Camera& viewer, engine::Camera& reflection) const;

  bool disable_pixel_lights_ = true;  // no effect: scenes have no lamps
  int texture_size_ = 256;
  float clip_plane_offset_ = 0.07f;
  bool flat_ = true;  // faces its own up; otherwise it lies across the line of sight
  int32_t reflect_layers_ = -1;

  std::vector<CameraPair> cameras_;
  engine::Handle<engine::RenderTexture> texture_;
  int texture_made_at_ = 0;  // the size that `texture_` was made for
};

}  // namespace tz
