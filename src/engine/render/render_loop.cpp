/*
 * Draws the running cameras in order through the back end, each after the watchers it sees have
 * been told; without a back end they are told all the same.
 */
#include "engine/render/render_loop.h"

#include <algorithm>
#include <tuple>

#include "base/process_state.h"
#include "engine/device/console.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// False sorts before true, so a camera with a target texture at depth 5 comes before one without
// at depth -1. NaN counts as 0, since it would leave the sort no consistent order.
auto DrawOrder(const Camera* camera) {
  const float depth = std::isnan(camera->depth()) ? 0 : camera->depth();
  return std::tuple(!camera->target_texture(), depth, camera->id());
}

}  // namespace

RenderLoop& RenderLoop::Get() { return base::ProcessState<RenderLoop>::Get(); }

void RenderLoop::DrawFrame() {
  // A copy, so that callbacks may enable or disable cameras during the loop.
  frame_cameras_ = cameras_;
  std::ranges::sort(frame_cameras_, {}, &DrawOrder);
  if (backend_) backend_->BeginFrame();
  for (Camera* const camera : frame_cameras_) {
    if (camera->active_and_enabled()) Draw(*camera);
  }
  if (backend_) backend_->EndFrame();
}

void RenderLoop::Draw(Camera& camera) {
  if (!watchers_.empty()) TellWatchers(camera);
  if (backend_) backend_->Draw(camera);
}

void RenderLoop::TellWatchers(Camera& camera) {
  const Frustum frustum(camera.projection() * camera.world_to_camera());
  // By index, because a callback may enable a watcher and so move the list's storage.
  for (size_t i = 0; i < watchers_.size(); ++i) {
    RenderWatcher& watcher = *watchers_[i];
    const Handle<Renderer> renderer = watcher.GetComponent<Renderer>();
    if (renderer && renderer->enabled() && camera.SeesLayer(watcher.game_object().layer()) &&
        frustum.Touches(renderer->bounds())) {
      Guarded([&] { watcher.OnWillRenderObject(camera); });
    }
  }
}

}  // namespace engine
