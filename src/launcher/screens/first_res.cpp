/*
 * Builds the launcher's screens from prefabs and reaches their parts by path. A template lists a
 * screen's parts, each with a bit mask of uses; CheckFirstResTemplate compares a prefab with that
 * list, and Load passes it to the resource loader before placing the screen under the interface
 * root. The setters go through Part, which refuses undeclared uses, so Load has to come before
 * them.
 */
#include "launcher/screens/first_res.h"

#include <algorithm>

#include "base/error.h"
#include "engine/assets/resources.h"
#include "engine/object/type.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/text/text.h"
#include "ui/controls/c_button.h"
#include "ui/core/interface_root.h"
#include "ui/core/ui_utils.h"

namespace tz {

using engine::Resources;
using Use = FirstResUse;

engine::Handle<engine::Sprite> FirstResScreen::GetSprite(std::string_view name) {
  return Resources::Load<engine::Sprite>(fmt::format("{0}/{1}", "FirstRes/UI/Image", name));
}

engine::Handle<engine::Texture> FirstResScreen::GetTexture(std::string_view name) {
  return Resources::Load<engine::Texture>(fmt::format("{0}/{1}", "FirstRes/UI/Textures", name));
}

namespace {

// Ends in a slash because the screen's name is appended directly.
constexpr std::string_view kTemplates = "FirstRes/UI/UpdateView/Prefabs/";

// A template missing from this list would not be checked by CheckFirstResTemplate.
const FirstResTemplate* const kScreens[] = {&kUpdateViewTemplate, &kUpdateConfirmViewTemplate,
                                            &kUpdateNoticeViewTemplate};

// Null for a use without a component.
const engine::Type* ComponentFor(int use) {
  // Expects a single bit: a mask such as kSprite | kClick matches no case and gives null.
  switch (use) {
    case Use::kText:
      return &engine::Text::StaticType();
    case Use::kSprite:
      return &engine::Image::StaticType();
    case Use::kTexture:
      return &engine::RawImage::StaticType();
    case Use::kClick:
      return &CButton::StaticType();
    default:
      return nullptr;
  }
}

}  // namespace

// Paths start below the screen's root, with a slash for each level. CButton_Tips declares two
// uses, so both its picture and its click can be set.
const FirstResTemplate kUpdateViewTemplate = {"UpdateView",
                                              {{"Bg", Use::kTexture},
                                               {"CTexture_logo", Use::kTexture},
                                               {"loading/CSprite_biaoqingfuhao", Use::kSprite},
                                               {"loading/CSprite_biaoqing1", Use::kSprite},
                                               {"loading/CSprite_fill", Use::kSprite},
                                               {"loading/CSprite_back", Use::kSprite},
                                               {"CButton_Tips", Use::kSprite | Use::kClick},
                                               {"percentageLbl", Use::kText},
                                               {"tipsLbl", Use::kText},
                                               {"progressLbl", Use::kText},
                                               {"versionLbl", Use::kText}}};

// A button is one part with picture and click together, and its caption is a child: SetClick goes
// to "confirm", SetText to "confirm/label".
const FirstResTemplate kUpdateConfirmViewTemplate = {"UpdateConfirmView",
                                                     {{"CTexture_back", Use::kTexture},
                                                      {"CTexture_title", Use::kTexture},
                                                      {"Black_New", Use::kSprite},
                                                      {"cost_background", Use::kSprite},
                                                      {"confirm", Use::kSprite | Use::kClick},
                                                      {"cancel", Use::kSprite | Use::kClick},
                                                      {"middle", Use::kSprite | Use::kClick},
                                                      {"close", Use::kSprite | Use::kClick},
                                                      {"confirm/label", Use::kText},
                                                      {"cancel/label", Use::kText},
                                                      {"middle/label", Use::kText},
                                                      {"Hint/CLabel_hint", Use::kText},
                                                      {"CLabel_label", Use::kText}}};

// Here picture and click are on different objects: "Refresh" takes the click and "Refresh/img" the
// sprite, so SetSprite on "Refresh" throws.
const FirstResTemplate kUpdateNoticeViewTemplate = {
    "UpdateNoticeView",
    {{"CSprite_Back", Use::kSprite},
     {"Black", Use::kSprite},
     {"Panel/CSprite_Back", Use::kSprite},
     {"Refresh/img", Use::kSprite},
     {"Entrance/img", Use::kSprite},
     {"Confirm/img", Use::kSprite},
     {"Refresh", Use::kClick},
     {"Entrance", Use::kClick},
     {"Confirm", Use::kClick},
     {"Refresh/label", Use::kText},
     {"Entrance/label", Use::kText},
     {"Confirm/label", Use::kText},
     {"CLabel_Tittle", Use::kText},
     {"Panel/Container/Viewport/Content", Use::kText},
     {"COutline_time", Use::kText}}};

// A file that belongs to none of the screens passes without an error. For one that does, the first
// missing part or component throws.
void CheckFirstResTemplate(std::string_view file, engine::GameObject& root) {
  for (const FirstResTemplate* const screen : kScreens) {
    // The whole path has to match, for instance
    // "FirstRes/UI/UpdateView/Prefabs/UpdateView.template.json".
    if (file != fmt::format("{}{}.template.json", kTemplates, screen->name)) continue;
    for (const auto& [path, uses] : screen->parts) {
      const engine::Handle<engine::GameObject> part = UIUtils::Find(&root, path);
      if (!part) base::Throw("{}: the launcher needs a part \"{}\"", file, path);
      // Tries the bits one by one up to the highest in the mask. A mask of 10, for example, is
      // tried with 1, 2, 4 and 8, and 2 and 8 are the ones that count.
      for (int use = 1; use <= uses; use <<= 1) {
        const engine::Type* const component = (uses & use) ? ComponentFor(use) : nullptr;
        // A use without a component asks no more than that the part exists.
        if (component && !part->GetComponent(*component)) {
          base::Throw("{}: the launcher needs a {} on \"{}\"", file, component->name(), path);
        }
      }
    }
  }
}

// A package's template may have changed since the packer checked it.
void FirstResScreen::Load() {
  const std::string path = fmt::format("{}{}", kTemplates, layout_.name);
  // Asking for the GameObject type is what makes the two static casts below valid.
  const engine::Handle<engine::Object> screen = Resources::Load(
      path, engine::GameObject::StaticType(), [](std::string_view file, engine::Object& root) {
        CheckFirstResTemplate(file, static_cast<engine::GameObject&>(root));
      });
  object_ = UIUtils::AddChild(InterfaceRoot::object(),
                              static_cast<engine::GameObject*>(screen.get()), true);
  UIUtils::SetRectTransform(object_, {0, 0}, {0, 0}, {1, 1}, {0, 0}, {0.5f, 0.5f});
}

void FirstResScreen::Destroy() {
  // The exchange empties object_ before the destruction begins, so code that runs during it no
  // longer finds the screen here.
  engine::DestroyImmediate(std::exchange(object_, nullptr));
  // Comes after the destruction, because until then the screen still uses its assets.
  Resources::UnloadUnusedAssets();
}

void FirstResScreen::SetActive(bool active) const {
  // After Destroy there is no screen, and the call does nothing.
  if (object_) object_->SetActive(active);
}

engine::GameObject& FirstResScreen::Part(std::string_view path) const {
  // Even without a component in view, the path has to be one that the template lists.
  return Part(path, Use::kShown);
}

// Only a declared use, so that what a game's template is checked for is all that it needs.
engine::GameObject& FirstResScreen::Part(std::string_view path, int uses) const {
  const auto declared = std::ranges::find(layout_.parts, path, &FirstResPart::path);
  // All the requested bits have to be declared: asking for sprite and click on a part declared for
  // click alone throws.
  if (declared == layout_.parts.end() || (declared->uses & uses) != uses) {
    base::Throw("the launcher uses \"{}\" of {} as it does not declare", path, layout_.name);
  }
  // The declaration does not prove that the live object has the part, hence a second check with
  // its own message.
  const engine::Handle<engine::GameObject> part = UIUtils::Find(object_, path);
  if (!part) base::Throw("the screen {} has no \"{}\"", object_->name(), path);
  return *part;
}

void FirstResScreen::SetText(std::string_view path, std::string text) const {
  // The component is used without a null check; the declared kText use, which
  // CheckFirstResTemplate compares with the prefab, stands for its presence. The setters below
  // rely on the same rule.
  Part(path, Use::kText).GetComponent<engine::Text>()->set_text(std::move(text));
}

void FirstResScreen::SetSprite(std::string_view path, std::string_view name) const {
  // The name is resolved by GetSprite, so it is given without the folder.
  Part(path, Use::kSprite).GetComponent<engine::Image>()->set_sprite(GetSprite(name));
}

void FirstResScreen::SetTexture(std::string_view path,
                                const engine::Handle<engine::Texture>& texture) const {
  // Takes a texture that is already loaded, unlike SetSprite, so it need not come from
  // GetTexture's folder.
  Part(path, Use::kTexture).GetComponent<engine::RawImage>()->set_texture(texture);
}

void FirstResScreen::SetClick(std::string_view path, base::Action action) const {
  // A click brings an argument that a base::Action does not take, so the lambda drops it.
  Part(path, Use::kClick).GetComponent<CButton>()->AddClick([action](const auto&) { action(); });
}

std::string FormatMegabytes(double bytes) {
  // Rounding comes before formatting because the two treat halves differently: 262144 bytes are
  // 0.25, which std::round makes 0.3, while the format alone would give 0.2.
  std::string text = fmt::format("{:.1f}", std::round(bytes / 1048576 * 10) / 10);
  // The last two characters are the point and its decimal, so size minus 5 lies three digits
  // before the point. "1234567.8" has 9 characters: commas go in at 4 and then at 1, giving
  // "1,234,567.8", while "123.4" starts at 0 and gets none. Working from the right keeps the
  // positions still to come valid.
  for (auto group = std::ssize(text) - 5; group > 0; group -= 3) {
    text.insert(static_cast<size_t>(group), ",");
  }
  return text;
}

}  // namespace tz
