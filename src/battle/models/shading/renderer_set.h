#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

namespace tz {

// Renderers of a model's instance. Shader values go into each one's own overrides, so the
// template's shared materials stay untouched. Renderers that no longer exist are passed over.
class RendererSet {
 public:
  using List = std::vector<engine::Handle<engine::Renderer>>;

  RendererSet() = default;
  explicit RendererSet(List renderers) : renderers_(std::move(renderers)) {
    ForEach([&](engine::Renderer& renderer) {
      if (!renderer.enabled()) found_off_.push_back(renderer);
    });
  }

  // On `root` and its descendants: those that are switched on, or all.
  static RendererSet Showing(const engine::GameObject& root) {
    return RendererSet(root.GetComponentsInChildren<engine::Renderer>());
  }
  static RendererSet All(const engine::GameObject& root) {
    return RendererSet(root.GetComponentsInChildren<engine::Renderer>(/*include_inactive=*/true));
  }

  engine::Handle<engine::Renderer> first() const {
    return renderers_.empty() ? nullptr : renderers_.front();
  }
  engine::Handle<engine::Renderer> last() const {
    return renderers_.empty() ? nullptr : renderers_.back();
  }

  template <class Visit>
  void ForEach(Visit visit) const {
    for (const engine::Handle<engine::Renderer>& renderer : renderers_) {
      if (renderer) visit(*renderer);
    }
  }

  void SetEnabled(bool enabled) const {
    ForEach([&](engine::Renderer& renderer) { renderer.set_enabled(enabled); });
  }
  void SetFloat(engine::PropertyId id, float number) const {
    ForEach([&](engine::Renderer& renderer) { renderer.EditPropertyBlock().SetFloat(id, number); });
  }
  void SetColor(engine::PropertyId id, engine::Color color) const {
    ForEach([&](engine::Renderer& renderer) { renderer.EditPropertyBlock().SetColor(id, color); });
  }

  // Wipes the overrides, which an instance that the pool took back keeps from its last user.
  void ClearOverrides() const {
    ForEach([](engine::Renderer& renderer) { renderer.ClearPropertyBlock(); });
  }

  // For the instance's next user: wipes the overrides and switches each renderer as it was found.
  // Then forgets them.
  void Release() {
    ClearOverrides();
    SetEnabled(true);
    for (const engine::Handle<engine::Renderer>& renderer : found_off_) {
      if (renderer) renderer->set_enabled(false);
    }
    *this = {};
  }

 private:
  List renderers_;
  List found_off_;
};

// From 0, transparent, to 1.
inline constexpr engine::PropertyId kMainAlpha = "_MainAlpha";

}  // namespace tz
