/*
 * Looks sprites up by name and, when the atlas changes, marks it and the active widgets that use
 * it as edited and refreshes those widgets.
 */
#include "ui/controls/c_atlas.h"

#include "engine/object/type_builder.h"
#include "ui/controls/c_sprite.h"
#include "ui/core/game_ui_agent.h"

namespace tz {

ENGINE_TYPE(CAtlas, "CAtlas") {
  type.Field<&CAtlas::main_texture_>("mainTexture");
  type.Field<&CAtlas::sprite_list_>("spriteList");
  type.Field<&CAtlas::is_release_>("IsRelease");
}

engine::Handle<engine::Sprite> CAtlas::GetSprite(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (const engine::Handle<engine::Sprite>& sprite : sprite_list_) {
    // An empty handle in the list is skipped, not dereferenced.
    if (sprite && sprite->name() == name) return sprite;
  }
  return nullptr;
}

void CAtlas::MarkAsChanged() {
  GameUIAgent::MarkEdited(game_object());
  for (const engine::Handle<CSprite>& widget : engine::FindObjectsOfType<CSprite>()) {
    if (!widget || widget->atlas() != this) continue;
    GameUIAgent::MarkEdited(widget->game_object());
    widget->RefreshSprite();
  }
}

void CAtlas::OnDestroy() {
  // CopyStateFrom clears the flag, so destroying a copy leaves the original's sheet loaded.
  if (owns_sheet_) engine::DestroyImmediate(main_texture_);
  main_texture_ = nullptr;
  sprite_list_.clear();
}

}  // namespace tz
