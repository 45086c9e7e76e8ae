#pragma once

#include <string>
#include <string_view>

#include "base/callback.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"

namespace tz {

// A launcher screen, made of the built-in resources under "FirstRes": no bundle can be loaded yet.
// A part is named by its path, and one that the template lacks is an error.
class FirstResScreen {
 public:
  static engine::Handle<engine::Sprite> GetSprite(std::string_view name);
  static engine::Handle<engine::Texture> GetTexture(std::string_view name);

  // Stretches a copy of the template over the interface root.
  void Load(std::string_view template_name);
  void Destroy();  // and lets go of the resources that only it used

  const engine::Handle<engine::GameObject>& object() const { return object_; }
  void SetActive(bool active) const;  // does nothing while it is not loaded

  engine::GameObject& Part(std::string_view path) const;
  void SetText(std::string_view path, std::string text) const;
  void SetSprite(std::string_view path, std::string_view name) const;
  void SetTexture(std::string_view path, const engine::Handle<engine::Texture>& texture) const;
  void SetClick(std::string_view path, base::Action action) const;

 private:
  engine::Handle<engine::GameObject> object_;
};

// With one decimal and group separators: "1,234.5".
std::string FormatMegabytes(double bytes);

}  // namespace tz
