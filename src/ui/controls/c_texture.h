#pragma once

#include "ui/controls/path_texture.h"
#include "ui/core/game_ui_agent.h"

namespace tz {

// Shows a texture that the host loads by name, and holds one reference to it meanwhile.
class CTexture : public PathTexture {
  ENGINE_OBJECT(CTexture, PathTexture)

 public:
  // Told of every load that ends, also of one for an earlier path.
  void SetLoadCompleteBack(GameUIAgent::Completion handler) { on_loaded_ = std::move(handler); }

 protected:
  void Load() override;
  void Release() override { std::exchange(give_back_, nullptr)(); }
  void OnDestroy() override;

 private:
  void OnLoaded(const ItemVo& item);

  base::Action give_back_;
  GameUIAgent::Completion on_loaded_;
};

}  // namespace tz
