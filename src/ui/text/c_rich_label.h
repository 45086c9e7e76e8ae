#pragma once

#include <array>

#include "base/generation.h"
#include "engine/ui/events/handlers.h"
#include "ui/text/c_label.h"
#include "ui/text/html_symbols.h"

namespace tz {

// A label whose markup (html_util.h) may hold images, animated emoji and links. Its text is that
// markup with a blank for each image and emoji, and only the content of each link.
class CRichLabel : public CLabel,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler,
                   public engine::PointerClickHandler {
  ENGINE_OBJECT(CRichLabel, CLabel)

 public:
  using Symbols = std::vector<std::shared_ptr<HtmlSymbol>>;

  std::string html_text() const { return html_text_.value_or(""); }
  void set_html_text(OptionalText markup);

  const Symbols& symbols() const { return symbols_; }  // in the order of the markup
  const Symbols& pool(HtmlType type) const { return pools_[static_cast<size_t>(type)]; }

  // Told the link's target, and the image's click text.
  void AddLink(StringDelegate handler) { on_link_ = std::move(handler); }
  void RemoveLink() { on_link_ = nullptr; }
  void AddImageClick(StringDelegate handler) { on_image_click_ = std::move(handler); }
  void RemoveImageClick() { on_image_click_ = nullptr; }

  // What a click does: these log the text and tell the handler.
  void OnTextClick(const std::string& link_str) const;
  void OnImageClick(const std::string& click) const;

  void OnPointerDown(const engine::PointerEvent&) override {}
  void OnPointerUp(const engine::PointerEvent&) override {}
  void OnPointerClick(const engine::PointerEvent& event) override;

 protected:
  void OnPopulateMesh(engine::UiMesh& mesh) override;
  void OnDestroy() override;

 private:
  void ProcessHtml(const std::string& markup);
  std::shared_ptr<HtmlSymbol> TakeSymbol(HtmlType type);

  SymbolAlign align_ = SymbolAlign::Bottom;
  StringDelegate on_link_;
  StringDelegate on_image_click_;

  OptionalText html_text_;   // none until it is first set, so that even empty markup is taken in
  base::Generation parses_;  // advances whenever markup is taken in
  Symbols symbols_;
  std::array<Symbols, 3> pools_;  // by HtmlType
};

}  // namespace tz
