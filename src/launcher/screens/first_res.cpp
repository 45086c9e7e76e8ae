#include "launcher/screens/first_res.h"

#include "base/error.h"
#include "engine/assets/resources.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/text/text.h"
#include "ui/controls/c_button.h"
#include "ui/core/interface_root.h"
#include "ui/core/ui_utils.h"

namespace tz {

using engine::Resources;

engine::Handle<engine::Sprite> FirstResScreen::GetSprite(std::string_view name) {
  return Resources::Load<engine::Sprite>(fmt::format("{0}/{1}", "FirstRes/UI/Image", name));
}

engine::Handle<engine::Texture> FirstResScreen::GetTexture(std::string_view name) {
  return Resources::Load<engine::Texture>(fmt::format("{0}/{1}", "FirstRes/UI/Textures", name));
}

void FirstResScreen::Load(std::string_view template_name) {
  const std::string path = fmt::format("FirstRes/UI/UpdateView/Prefabs/{}", template_name);
  object_ =
      UIUtils::AddChild(InterfaceRoot::object(), Resources::Load<engine::GameObject>(path), true);
  UIUtils::SetRectTransform(object_, {0, 0}, {0, 0}, {1, 1}, {0, 0}, {0.5f, 0.5f});
}

void FirstResScreen::Destroy() {
  engine::DestroyImmediate(std::exchange(object_, nullptr));
  Resources::UnloadUnusedAssets();
}

void FirstResScreen::SetActive(bool active) const {
  if (object_) object_->SetActive(active);
}

engine::GameObject& FirstResScreen::Part(std::string_view path) const {
  const engine::Handle<engine::GameObject> part = UIUtils::Find(object_, path);
  if (!part) base::Throw("the screen {} has no \"{}\"", object_->name(), path);
  return *part;
}

void FirstResScreen::SetText(std::string_view path, std::string text) const {
  Part(path).GetComponent<engine::Text>()->set_text(std::move(text));
}

void FirstResScreen::SetSprite(std::string_view path, std::string_view name) const {
  Part(path).GetComponent<engine::Image>()->set_sprite(GetSprite(name));
}

void FirstResScreen::SetTexture(std::string_view path,
                                const engine::Handle<engine::Texture>& texture) const {
  Part(path).GetComponent<engine::RawImage>()->set_texture(texture);
}

void FirstResScreen::SetClick(std::string_view path, base::Action action) const {
  Part(path).GetComponent<CButton>()->AddClick([action](const auto&) { action(); });
}

std::string FormatMegabytes(double bytes) {
  std::string text = fmt::format("{:.1f}", std::round(bytes / 1048576 * 10) / 10);
  for (auto group = std::ssize(text) - 5; group > 0; group -= 3) {
    text.insert(static_cast<size_t>(group), ",");
  }
  return text;
}

}  // namespace tz
