#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"

namespace tz {

// What the launcher does with a part of a screen's template, and so the components it needs.
struct FirstResUse {
  enum : int {
    kShown = 0,         // shows or hides it
    kText = 1 << 0,     // a Text, which a CLabel is
    kSprite = 1 << 1,   // an Image
    kTexture = 1 << 2,  // a RawImage, which a CTexture is
    kClick = 1 << 3,    // a CButton
  };
};

struct FirstResPart {
  std::string_view path;
  int uses;  // of FirstResUse
};

// A screen's template, below "FirstRes/UI/UpdateView/Prefabs/", and every part the launcher uses.
struct FirstResTemplate {
  std::string_view name;
  std::vector<FirstResPart> parts;
};

extern const FirstResTemplate kUpdateViewTemplate;
extern const FirstResTemplate kUpdateConfirmViewTemplate;
extern const FirstResTemplate kUpdateNoticeViewTemplate;

// Throws unless the template of that file name (a game may bring its own) has every part that the
// launcher uses, with the components it needs. Other templates pass.
void CheckFirstResTemplate(std::string_view file, engine::GameObject& root);

// A launcher screen, made of the built-in resources under "FirstRes": no bundle can be loaded yet.
// A part is named by its path, and one that the template lacks is an error.
class FirstResScreen {
 public:
  explicit FirstResScreen(const FirstResTemplate& layout) : layout_(layout) {}

  static engine::Handle<engine::Sprite> GetSprite(std::string_view name);
  static engine::Handle<engine::Texture> GetTexture(std::string_view name);

  // Stretches a copy of the template over the interface root.
  void Load();
  void Destroy();  // and lets go of the resources that only it used

  const engine::Handle<engine::GameObject>& object() const { return object_; }
  void SetActive(bool active) const;  // does nothing while it is not loaded

  engine::GameObject& Part(std::string_view path) const;
  void SetText(std::string_view path, std::string text) const;
  void SetSprite(std::string_view path, std::string_view name) const;
  void SetTexture(std::string_view path, const engine::Handle<engine::Texture>& texture) const;
  void SetClick(std::string_view path, base::Action action) const;

 private:
  engine::GameObject& Part(std::string_view path, int uses) const;

  const FirstResTemplate& layout_;
  engine::Handle<engine::GameObject> object_;
};

// With one decimal and group separators: "1,234.5".
std::string FormatMegabytes(double bytes);

}  // namespace tz
