/*
 * Turns markup into display text and a list of symbols, and routes clicks on links and images to
 * handlers. ProcessHtml replaces each tag by a blank or by the link's text and fills a symbol
 * taken from a pool. Once the text is laid out, OnPopulateMesh places the symbols, and
 * OnPointerClick searches the links. symbols_ stays in text order, on which the placing relies.
 */
#include "ui/text/c_rich_label.h"

#include "base/utf.h"
#include "engine/device/console.h"
#include "engine/object/type_builder.h"
#include "engine/ui/rect_geometry.h"

namespace tz {
namespace {

// A text, and its length as layouts count it.
struct DisplayText {
  void Append(std::string_view piece) {
    bytes += piece;
    units += base::Utf16Length(piece);
  }

  std::string bytes;
  size_t units = 0;
};

}  // namespace

ENGINE_TYPE(CRichLabel, "CRichLabel") { type.Field<&Self::align_>("_align"); }

void CRichLabel::OnDestroy() {
  CLabel::OnDestroy();
  RemoveLink();
  RemoveImageClick();
  for (const std::shared_ptr<HtmlSymbol>& symbol : symbols_) symbol->Dispose();
  symbols_.clear();
  pools_ = {};
}

void CRichLabel::set_html_text(OptionalText markup) {
  const std::string wanted = std::move(markup).value_or("");
  if (html_text_ == wanted) return;
  html_text_ = wanted;
  // Tags are views into the local copy, so a handler that sets html_text_ again does not pull the
  // text from under the parse.
  ProcessHtml(wanted);
}

void CRichLabel::ProcessHtml(const std::string& markup) {
  // Showing a symbol can run code that sets new markup or destroys the label. The check after Show
  // then abandons this parse, so that it does not store stale text over the newer one.
  const base::Generation::Walk parse = parses_.Begin();
  // Each symbol stays owned by the old list while it hides, and moves to its pool after.
  for (std::shared_ptr<HtmlSymbol>& symbol : std::exchange(symbols_, {})) {
    symbol->Hide();
    pools_[static_cast<size_t>(symbol->type)].push_back(std::move(symbol));
  }

  // Tags are taken as they are found: a list of them would be as large as the markup.
  DisplayText display;
  const char* copied = markup.data();
  HtmlUtil::TagReader tags(markup);
  while (const std::optional<HtmlTag> found = tags.Next()) {
    const HtmlTag& tag = *found;
    display.Append({copied, tag.whole.data()});
    copied = tag.whole.data() + tag.whole.size();

    const std::shared_ptr<HtmlSymbol> symbol = TakeSymbol(tag.type);
    symbols_.push_back(symbol);
    const bool is_link = tag.type == HtmlType::Link;
    symbol->size = is_link ? font_size() : tag.size;
    const bool resized = symbol->size != font_size();
    if (resized) display.Append("<size=" + std::to_string(symbol->size) + ">");
    // Taken after the opening size tag, whose characters count too: in a label of size 20, "ab"
    // and an image of size 30 give 2 + 9 = 11.
    symbol->start_index = display.units;
    display.Append(is_link ? tag.detail : HtmlUtil::BLANK);
    if (resized) display.Append("</size>");

    symbol->Take(tag);
    engine::Guarded([&] { symbol->Show(); });
    if (!alive() || !parse.current()) return;
  }
  // The text after the last tag, or the whole markup if there was no tag.
  display.Append({copied, markup.data() + markup.size()});

  StoreText(std::move(display.bytes));
  SetLayoutDirty();
  SetVerticesDirty();
}

std::shared_ptr<HtmlSymbol> CRichLabel::TakeSymbol(HtmlType type) {
  // Reused symbols return here, so a sprite is created and a click handler added only once for
  // each symbol.
  if (Symbols& pool = pools_[static_cast<size_t>(type)]; !pool.empty()) {
    std::shared_ptr<HtmlSymbol> symbol = std::move(pool.back());
    pool.pop_back();
    return symbol;
  }
  if (type == HtmlType::Link) return std::make_shared<LinkSymbol>();
  if (type == HtmlType::Emoji) {
    const auto emoji = std::make_shared<EmojiSymbol>();
    emoji->CreateSprite(game_object());
    return emoji;
  }
  const auto image = std::make_shared<ImageSymbol>();
  image->CreateSprite(game_object());
  // The handle lets the callback find the label gone instead of using a dangling pointer.
  image->AddClick([self = engine::Handle(this)](const std::string& click) {
    if (self) self->OnImageClick(click);
  });
  return image;
}

void CRichLabel::OnPopulateMesh(engine::UiMesh& mesh) {
  CLabel::OnPopulateMesh(mesh);
  for (const auto& symbol : symbols_) {
    // Start indices rise along the list, so once one lies beyond the laid-out characters, the
    // later ones do too.
    if (symbol->start_index >= layout().characters().size()) break;
    symbol->Place(layout(), align_);
  }
}

void CRichLabel::OnPointerClick(const engine::PointerEvent& event) {
  const auto point = engine::ScreenPointToLocal(transform(), event.position, event.press_camera);
  if (!point) return;
  for (const auto& symbol : symbols_) {
    if (symbol->type != HtmlType::Link) continue;
    const auto& link = static_cast<const LinkSymbol&>(*symbol);
    for (const engine::Rect& rect : link.link_rects) {
      // The target is copied and the loop left at once, because the handler may set new markup,
      // which empties this symbol and replaces the list.
      if (rect.Contains(*point)) return OnTextClick(std::string(link.link_str));
    }
  }
}

void CRichLabel::OnTextClick(const std::string& link_str) const {
  engine::Console::Log(link_str);
  on_link_(link_str);
}

void CRichLabel::OnImageClick(const std::string& click) const {
  engine::Console::Log(click);
  on_image_click_(click);
}

}  // namespace tz
