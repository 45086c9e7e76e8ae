#pragma once

#include <string>

#include "engine/ui/graphics/raw_image.h"
#include "ui/core/handlers.h"
#include "ui/core/widget_graphic.h"

namespace tz {

// Shows the whole texture that a path names. It loads that anew whenever it is enabled, and lets
// go of it when disabled. Derived classes say where textures come from.
class PathTexture : public WidgetGraphic<engine::RawImage> {
  ENGINE_OBJECT(PathTexture, engine::RawImage)

 public:
  std::string path() const { return path_.value_or(""); }
  void set_path(OptionalText path);

  // Whether each loaded texture gives the rectangle its size.
  void set_auto_snap(bool snap) { auto_snap_ = snap; }

  // Whether a plain rectangle is drawn while there is no texture.
  void set_show_white_source(bool show);

 protected:
  PathTexture() = default;

  virtual void Load() = 0;  // what path() names
  virtual void Release() = 0;

  bool Wants(const std::string& loaded_path) const;
  void Show(engine::Handle<engine::Texture> texture);

  void OnEnable() override;
  void OnDisable() override;
  void OnPopulateMesh(engine::UiMesh& mesh) override;

 private:
  OptionalText path_;
  bool auto_snap_ = true;
  bool show_white_source_ = false;
};

}  // namespace tz
