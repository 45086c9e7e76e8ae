#pragma once

#include <string>

#include "engine/ui/graphics/image.h"
#include "ui/controls/c_atlas.h"
#include "ui/core/handlers.h"
#include "ui/core/widget_graphic.h"

namespace tz {

struct ItemVo;

// Shows one named sprite of an atlas. An atlas that it has loaded is never given back.
class CSprite : public WidgetGraphic<engine::Image> {
  ENGINE_OBJECT(CSprite, engine::Image)

 public:
  // Sees every sprite as it wakes. The host swaps the atlases of other languages there.
  static void SetAwakeCallback(base::Callback<void(CSprite&)> callback);

  // "module.atlas.sprite", or "module.atlas" to keep the sprite's name. Loads the atlas unless the
  // current one has that name; until it arrives the name is looked up in the old one.
  std::string path() const { return path_.value_or(""); }
  void set_path(OptionalText path);

  // An empty name also empties the path.
  std::string sprite_name() const { return sprite_name_.value_or(""); }
  void set_sprite_name(OptionalText name);

  // Another atlas also clears the sprite's name.
  const engine::Handle<CAtlas>& atlas() const { return atlas_; }
  void set_atlas(engine::Handle<CAtlas> atlas);

  // Whether each sprite gives the rectangle its size.
  void set_auto_snap(bool snap) { auto_snap_ = snap; }

  // Whether a plain rectangle is drawn while there is no sprite.
  void set_show_white_source(bool show);

  // Both look the name up again; the second only when another sprite is showing.
  void RefreshSprite();
  void CheckAtlasSprite();

  // Told each new size of the rectangle.
  void AddNativeSize(Vector2Delegate handler) { on_size_ = std::move(handler); }
  void RemoveNativeSize() { on_size_ = nullptr; }

  void OnFieldsLoaded() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnRectChanged() override;
  void OnPopulateMesh(engine::UiMesh& mesh) override;

 private:
  void RequestAtlas(const std::string& path);
  void OnAtlasLoaded(const ItemVo& item);

  OptionalText path_;
  engine::Handle<CAtlas> atlas_;
  OptionalText sprite_name_;
  bool auto_snap_ = false;
  bool show_white_source_ = false;
  Vector2Delegate on_size_;
  std::string awaited_atlas_;  // "module.atlas"; any other that arrives is no longer wanted
};

}  // namespace tz
