#pragma once

#include "core/single.h"
#include "engine/scene/game_object.h"

namespace tz {

// The roots under which the client puts what it makes. Each is made when it is first asked for,
// and again after it has been destroyed.
class LayerManager : public Single<LayerManager> {
 public:
  engine::GameObject& ModelRoot() { return Plain(model_root_, "ModelRoot"); }
  engine::GameObject& CellsRoot() { return Plain(cells_root_, "CellsRoot"); }
  engine::GameObject& BuildsRoot() { return Plain(builds_root_, "BuildsRoot"); }
  engine::GameObject& PoolRoot() { return Plain(pool_root_, "PoolRoot"); }
  engine::GameObject& TextureRenderRoot() {
    return Plain(texture_render_root_, "TextureRenderRoot");
  }

  engine::GameObject& AudioRoot();  // with the listener

  // A canvas in the world, modelled on the interface root. Throws when there is no such root.
  engine::GameObject& UIModelRoot();

 private:
  using Root = engine::Handle<engine::GameObject>;

  static engine::GameObject& Plain(Root& root, const char* name);

  Root model_root_, cells_root_, builds_root_, pool_root_, texture_render_root_, audio_root_,
      ui_model_root_;
};

}  // namespace tz
