#include "engine/render/render_loop.h"

#include <algorithm>
#include <tuple>

#include "base/process_state.h"

namespace engine {
namespace {

auto DrawOrder(const Camera* camera) {
  const float depth = std::isnan(camera->depth()) ? 0 : camera->depth();
  return std::tuple(!camera->target_texture(), depth, camera->id());
}

}  // namespace

RenderLoop& RenderLoop::Get() { return base::ProcessState<RenderLoop>::Get(); }

void RenderLoop::DrawFrame() {
  frame_cameras_ = cameras_;
  std::ranges::sort(frame_cameras_, {}, &DrawOrder);
  if (backend_) backend_->BeginFrame();
  for (Camera* const camera : frame_cameras_) {
    if (camera->active_and_enabled()) Draw(*camera);
  }
  if (backend_) backend_->EndFrame();
}

void RenderLoop::Draw(Camera& camera) {
  if (backend_) backend_->Draw(camera);
}

}  // namespace engine
