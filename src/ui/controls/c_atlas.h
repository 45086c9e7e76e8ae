#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tz {

// The named sprites of one sheet. It sits on a template, which gives the atlas its name.
class CAtlas : public engine::Component {
  ENGINE_OBJECT(CAtlas, engine::Component)

 public:
  const std::vector<engine::Handle<engine::Sprite>>& sprite_list() const { return sprite_list_; }
  void AddSprite(engine::Sprite& sprite) { sprite_list_.emplace_back(sprite); }

  // The first of that name.
  engine::Handle<engine::Sprite> GetSprite(std::string_view name) const;

  // Has every active sprite widget of this atlas look its sprite up again.
  void MarkAsChanged();

  // Unloads the sheet, unless this is only a copy of the atlas. Scripts may call it too.
  void OnDestroy() override;

  void CopyStateFrom(const engine::Object& /*original*/) override { owns_sheet_ = false; }

 private:
  engine::Handle<engine::Texture> main_texture_;
  std::vector<engine::Handle<engine::Sprite>> sprite_list_;
  bool is_release_ = false;  // for the scripts' own use
  bool owns_sheet_ = true;
};

}  // namespace tz
