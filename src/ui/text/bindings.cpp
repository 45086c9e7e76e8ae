#include "ui/core/widget_bindings.h"
#include "ui/effects/c_sprite_animation.h"
#include "ui/text/c_emoji.h"
#include "ui/text/c_image_label.h"
#include "ui/text/c_rich_label.h"

namespace tz {

SCRIPT_BINDINGS(WidgetLabels) {
  bind.Enum<FontType>("FontType");
  WithSizeAndAlpha(bind.Class<CLabel>())
      .Static("SetAwakeCallback", &CLabel::SetAwakeCallback)
      .Method("ValidSize", &CLabel::ValidSize)
      .Method("AddSizeChange", &CLabel::AddSizeChange)
      .Method("RemoveSizeChange", &CLabel::RemoveSizeChange);

  bind.Enum<AlignType>("CImageLabel.AlignType");
  bind.Class<CImageLabel>()
      .Property("SelfTransform", &CImageLabel::rect_transform)
      .Property("totalLength", &CImageLabel::total_length)
      .Method("RefreshLabel", &CImageLabel::RefreshLabel);

  bind.Class<SymbolTable>()
      .Method("MarkAsChanged", &SymbolTable::MarkAsChanged)
      .Method("OnDestroy", &SymbolTable::OnDestroy);

  bind.Class<CFont>()
      .Method("GetSymbol", &CFont::GetSymbol)
      .Method("AddSymbol", &CFont::AddSymbol)
      .Method("RemoveSymbol", &CFont::RemoveSymbol)
      .Method("RenameSymbol", &CFont::RenameSymbol)
      .Method("ChangeSymbol", &CFont::ChangeSymbol)
      .Method("MatchSymbol", &CFont::MatchSymbol);

  bind.Class<Emoji>("Emoji")
      .Property("name", &Emoji::name)
      .Property("prefix", &Emoji::prefix)
      .Property("fps", &Emoji::fps);

  bind.Class<CEmoji>()
      .Method("GetEmojiIndex", &CEmoji::GetEmojiIndex)
      .Method("AddEmoji", &CEmoji::AddEmoji)
      .Method("RemoveEmoji", &CEmoji::RemoveEmoji)
      .Method("ChangeEmoji", &CEmoji::ChangeEmoji)
      .Method("GetEmoji", &CEmoji::GetEmoji);
}

SCRIPT_BINDINGS(WidgetRichText) {
  using script::Defaults;
  using script::Pick;
  using Text = HtmlUtil::Text;
  constexpr int kSize = HtmlUtil::DEFAULT_FONT_SIZE;

  bind.Class<HtmlUtil>("HtmlUtil")
      .Const("IMG", HtmlUtil::IMG)
      .Const("A", HtmlUtil::A)
      .Const("EMO", HtmlUtil::EMO)
      .Const("EMO_INSTANCE", HtmlUtil::EMO_INSTANCE)
      .Const("SIZE_BRACKET", HtmlUtil::SIZE_BRACKET)
      .Const("COLOR_BRACKET", HtmlUtil::COLOR_BRACKET)
      .Const("BLANK", HtmlUtil::BLANK)
      .Const("EMPTY_CLICK", HtmlUtil::EMPTY_CLICK)
      .Const("DEFAULT_FONT_SIZE", kSize)
      .Static("Color", &HtmlUtil::Color)
      .Static("Size", Pick<Text, int>(&HtmlUtil::Size))
      .Static("Size", Pick<Text, Text>(&HtmlUtil::Size))
      .Static("Bold", &HtmlUtil::Bold)
      .Static("Italic", &HtmlUtil::Italic)
      .Static("Img", &HtmlUtil::Img, Defaults(1.0f, kSize, HtmlUtil::EMPTY_CLICK))
      .Static("Link", &HtmlUtil::Link, Defaults("00ff00", true))
      .Static("Emo", &HtmlUtil::Emo, Defaults(1.0f, kSize))
      .Static("ReplaceEmo", &HtmlUtil::ReplaceEmo, Defaults(1.0f, kSize))
      .Static("ReplaceSize", &HtmlUtil::ReplaceSize)
      .Static("ReplaceColor", &HtmlUtil::ReplaceColor);

  bind.Enum<SymbolAlign>("CRichLabel.AlignType");
  bind.Class<CRichLabel>()
      .Property("HtmlText", &CRichLabel::html_text, &CRichLabel::set_html_text)
      .Property("ImagePool", [](CRichLabel& label) { return label.pool(HtmlType::Image); })
      .Property("LinkPool", [](CRichLabel& label) { return label.pool(HtmlType::Link); })
      .Property("EmojiPool", [](CRichLabel& label) { return label.pool(HtmlType::Emoji); })
      .Method("AddLink", &CRichLabel::AddLink)
      .Method("RemoveLink", &CRichLabel::RemoveLink)
      .Method("AddImageClick", &CRichLabel::AddImageClick)
      .Method("RemoveImageClick", &CRichLabel::RemoveImageClick)
      .Method("OnTextClick", &CRichLabel::OnTextClick)
      .Method("OnImageClick", &CRichLabel::OnImageClick)
      .Method("OnPointerDown", &CRichLabel::OnPointerDown)
      .Method("OnPointerUp", &CRichLabel::OnPointerUp)
      .Method("OnPointerClick", &CRichLabel::OnPointerClick);

  bind.Enum<HtmlType>("HtmlType");
  bind.Class<HtmlSymbol>("HtmlSymbol")
      .Property("type", [](HtmlSymbol& symbol) { return symbol.type; })
      .Property("size", &HtmlSymbol::size)
      .Property("startIndex", [](HtmlSymbol& symbol) { return int64_t(symbol.start_index); })
      .Method("Hide", &HtmlSymbol::Hide)
      .Method("ToString", &HtmlSymbol::ToString);

  bind.Class<LinkSymbol, HtmlSymbol>("LinkSymbol")
      .Property("linkStr", &LinkSymbol::link_str)
      .Property("content", &LinkSymbol::content)
      .Property("linkRects", &LinkSymbol::link_rects);

  bind.Class<SpriteSymbol, HtmlSymbol>("SpriteSymbol")
      .Property("scale", &SpriteSymbol::scale)
      .Property("sprite", &SpriteSymbol::sprite)
      .Property("lineHeight", &SpriteSymbol::line_height)
      .Property("selfHeight", &SpriteSymbol::self_height)
      .Property("localPosition", &SpriteSymbol::local_position)
      .Method("AdjustPosition", Pick<SymbolAlign>(&SpriteSymbol::AdjustPosition));

  bind.Class<ImageSymbol, SpriteSymbol>("ImageSymbol")
      .Property("src", &ImageSymbol::src)
      .Property("click", &ImageSymbol::click)
      .Method("AddClick", &ImageSymbol::AddClick);

  bind.Class<EmojiSymbol, SpriteSymbol>("EmojiSymbol")
      .Const("EMOJI_TEMPLATE", Text(EmojiSymbol::EMOJI_TEMPLATE))
      .Property("name", &EmojiSymbol::name)
      .Property("SpriteAnimation", &EmojiSymbol::sprite_animation);
}

}  // namespace tz
