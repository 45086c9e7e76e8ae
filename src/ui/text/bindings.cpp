/*
 * Exposes the text widgets, their symbol tables and the markup builders to scripts, in two groups:
 * WidgetLabels for labels, image fonts and emoji tables, WidgetRichText for markup, the rich label
 * and its symbols. An entry ties a script name to a C++ member and a help text; no state is kept
 * here, and calls go to the bound classes. A FieldDoc entry gives a name and help but no member,
 * so its name has to match the one in the class's own type description, such as "Font" for
 * CImageLabel.
 */
#include "ui/core/widget_bindings.h"
#include "ui/effects/c_sprite_animation.h"
#include "ui/text/c_emoji.h"
#include "ui/text/c_image_label.h"
#include "ui/text/c_rich_label.h"

namespace tz {

using script::Doc;

// The symbol tables are bound along with the labels because an image label draws through a CFont,
// and CFont and CEmoji both build on SymbolTable. Scripts know only the quoted names, so a C++
// member can be renamed freely while a change to a quoted name breaks its callers.
SCRIPT_BINDINGS(WidgetLabels) {
  // The values start at 1, with mnhz as 1 and fzcr as 2, so a script that keeps the number must
  // not count from 0.
  bind.Enum<FontType>("FontType");
  // SetAwakeCallback is static because one hook serves every label, and it runs before the text's
  // own waking. AddSizeChange belongs to one label and holds one handler: a second call replaces
  // the first.
  WithSizeAndAlpha(bind.Class<CLabel>())
      .Static(
          "SetAwakeCallback", &CLabel::SetAwakeCallback,
          Doc("callback", "Installs the hook called with each label as it wakes; nil removes it"))
      .Method("ValidSize", &CLabel::ValidSize,
              Doc("Lays out the label's rectangle at once, so that the sizes read are current"))
      .Method(
          "AddSizeChange", &CLabel::AddSizeChange,
          Doc("callback", "Handler told the rectangle's size whenever the text's geometry changes"))
      .Method("RemoveSizeChange", &CLabel::RemoveSizeChange, Doc("Clears the size-change handler"))
      .FieldDoc("fontType",
                Doc("A font family tag kept for the scripts; the label does not use it"))
      .FieldDoc("Gray", Doc("Draws the label in grey"))
      .FieldDoc("raycastConsiderAlpha",
                Doc("Lets the pointer through while the label or its group has alpha 0"));

  // The qualified name keeps this enum apart from CRichLabel.AlignType, which is bound in the
  // other group. This one places a row horizontally, that one places a sprite vertically within
  // its line.
  bind.Enum<AlignType>("CImageLabel.AlignType");
  // Three symbols 10 wide with a Space of 2 give a totalLength of 3 * 12 - 2 = 34. With a Space of
  // 4, a text in which no key matches gives -4, whereas an empty text gives 0, because the refresh
  // stops before it takes off the last gap.
  bind.Class<CImageLabel>()
      .Property("SelfTransform", &CImageLabel::rect_transform, Doc("The label's own rectangle"))
      .Property("totalLength", &CImageLabel::total_length,
                Doc("Width of the row of symbols, gaps included; -Space when none matched"))
      .Method("RefreshLabel", &CImageLabel::RefreshLabel,
              Doc("Draws the text again, whatever changed in the font or its atlas"))
      .FieldDoc("Font", Doc("The image font; setting another draws the text again"))
      .FieldDoc(
          "Space",
          Doc("Gap between symbols, in local units; setting moves them but keeps totalLength"))
      .FieldDoc("Align", Doc("Where the row lies in the rectangle: Left, Center or Right"))
      .FieldDoc("Text", Doc("The text; wherever a key of the font starts, that key's sprite shows"))
      .FieldDoc("Sprites", Doc("The symbols shown, in text order"))
      .FieldDoc("SpritePool", Doc("Hidden symbols kept for reuse"));

  // The two lists are parallel, so a script that edits one by hand must edit the other at the same
  // index. What a value means is up to the derived table: CFont keeps a sprite name there, CEmoji
  // a text such as "smile_#12".
  bind.Class<SymbolTable>()
      .Method("MarkAsChanged", &SymbolTable::MarkAsChanged,
              Doc("Marks the object changed in the editor; nothing elsewhere"))
      .Method("OnDestroy", &SymbolTable::OnDestroy, Doc("Empties the table and drops the atlas"))
      .FieldDoc("atlas", Doc("The atlas whose sprites draw the symbols"))
      .FieldDoc("keyList", Doc("The keys"))
      .FieldDoc("valueList", Doc("Each key's value, at the same index"));

  // The order of the keys decides a match: with "1" ahead of "12", MatchSymbol("a12", 1, 3)
  // answers the sprite of "1". textLength is an end counted from the start of the text, not from
  // offset, so that call looks at units 1 and 2. A negative offset throws, and one at or past the
  // end gives nil.
  bind.Class<CFont>()
      .Method("GetSymbol", &CFont::GetSymbol,
              Doc("key", "Index of the first key equal to key, or -1"))
      .Method("AddSymbol", &CFont::AddSymbol,
              Doc("key, spriteName", "Adds a key and its sprite's name; a key already there stays"))
      .Method("RemoveSymbol", &CFont::RemoveSymbol,
              Doc("key", "Removes the key and its sprite's name"))
      .Method("RenameSymbol", &CFont::RenameSymbol,
              Doc("before, after", "Renames a key in place, without checking that after is new"))
      .Method("ChangeSymbol", &CFont::ChangeSymbol,
              Doc("key, spriteName", "Gives the key another sprite"))
      .Method("MatchSymbol", &CFont::MatchSymbol,
              Doc("text, offset, textLength",
                  "Sprite of the first key found at offset, in UTF-16 units; nil for none"));

  // This is a plain struct without an engine type, so its script name is given here. GetEmoji
  // shares one kept record for a name, so callers asking for the same name read the same object.
  bind.Class<Emoji>("Emoji")
      .Property("name", &Emoji::name, Doc("Its key in the emoji table"))
      .Property("prefix", &Emoji::prefix, Doc("How the names of its frames' sprites begin"))
      .Property("fps", &Emoji::fps, Doc("Frames a second at which it plays"));

  // The table and the records made from it are separate. Once GetEmoji has made "smile" at 12
  // frames a second, ChangeEmoji to 8 rewrites the table's value, but GetEmoji still answers the
  // record with 12. RemoveEmoji leaves that record in place too; OnDestroy is what clears the
  // records.
  bind.Class<CEmoji>()
      .Method("GetEmojiIndex", &CEmoji::GetEmojiIndex,
              Doc("key", "Index of the first name equal to key, or -1"))
      .Method("AddEmoji", &CEmoji::AddEmoji,
              Doc("newName, newPrefix, newFps",
                  "Adds an emoji: frames named newPrefix..., newFps a second; a known name stays"))
      .Method("RemoveEmoji", &CEmoji::RemoveEmoji, Doc("key", "Removes the emoji"))
      .Method("ChangeEmoji", &CEmoji::ChangeEmoji,
              Doc("key, newPrefix, newFps",
                  "Gives an emoji other frames; records already made keep theirs"))
      .Method("GetEmoji", &CEmoji::GetEmoji,
              Doc("newName", "The emoji's record, made once and kept; nil for an unknown name"));
}

// A script builds markup with HtmlUtil, sets it as HtmlText, and hears of clicks through the link
// and image handlers. The symbol classes that follow show what the parse made of each tag.
SCRIPT_BINDINGS(WidgetRichText) {
  using script::Defaults;
  using script::Pick;
  using Text = HtmlUtil::Text;
  // The constant that scripts read and the default arguments below share this value, so they
  // cannot drift apart. The builders do not know the label: in a label of another font size, an
  // image tag built with this default has its placeholder wrapped in a size tag.
  constexpr int kSize = HtmlUtil::DEFAULT_FONT_SIZE;

  // Defaults fill the trailing parameters, so Img("Bag.Icons.coin") means scale 1, the default
  // size and the click text EMPTY_CLICK. Size is overloaded, and its address alone would be
  // ambiguous; Pick names the parameter list, and both forms go under one script name.
  bind.Class<HtmlUtil>("HtmlUtil")
      .Const("IMG", HtmlUtil::IMG, Doc("Pattern of an image tag; groups src, scale, size, click"))
      .Const("A", HtmlUtil::A, Doc("Pattern of a link tag; groups target, content"))
      .Const("EMO", HtmlUtil::EMO, Doc("Pattern of an emoji tag; groups name, scale, size"))
      .Const("EMO_INSTANCE", HtmlUtil::EMO_INSTANCE, Doc("Pattern of an emoji code such as &12;"))
      .Const("SIZE_BRACKET", HtmlUtil::SIZE_BRACKET,
             Doc("Pattern of the shorthand [size=30]text[size]"))
      .Const("COLOR_BRACKET", HtmlUtil::COLOR_BRACKET,
             Doc("Pattern of the shorthand [color=ff0000]text[color]"))
      .Const("BLANK", HtmlUtil::BLANK,
             Doc("The ideographic space, U+3000, that stands for an image or emoji in the text"))
      .Const("EMPTY_CLICK", HtmlUtil::EMPTY_CLICK,
             Doc("Click text of an image that is not clickable: one space"))
      .Const("DEFAULT_FONT_SIZE", kSize, Doc("The size that the builders take by default"))
      .Static(
          "Color", &HtmlUtil::Color,
          Doc("str, color", "str in a colour tag; color is six hex digits, to which ff is added"))
      .Static("Size", Pick<Text, int>(&HtmlUtil::Size), Doc("str, size", "str in a size tag"))
      .Static("Size", Pick<Text, Text>(&HtmlUtil::Size), Doc("str, size", "str in a size tag"))
      .Static("Bold", &HtmlUtil::Bold, Doc("str", "str in a bold tag"))
      .Static("Italic", &HtmlUtil::Italic, Doc("str", "str in an italic tag"))
      .Static("Img", &HtmlUtil::Img, Defaults(1.0f, kSize, HtmlUtil::EMPTY_CLICK),
              Doc("path, scale, size, click",
                  "An image tag of a module.atlas.sprite, \"Bag.Icons.coin\"; click is for the "
                  "handler, by "
                  "default none"))
      .Static("Link", &HtmlUtil::Link, Defaults("00ff00", true),
              Doc("str, linkStr, color, withBracket",
                  "A link tag that shows str in color ([str] withBracket); a click tells linkStr"))
      .Static("Emo", &HtmlUtil::Emo, Defaults(1.0f, kSize),
              Doc("name, scale, size", "An emoji tag of a name in the emoji table"))
      .Static(
          "ReplaceEmo", &HtmlUtil::ReplaceEmo, Defaults(1.0f, kSize),
          Doc("str, scale, size", "Turns each code such as &12; into an emoji tag of that name"))
      .Static("ReplaceSize", &HtmlUtil::ReplaceSize,
              Doc("str", "Turns each [size=30]text[size] into a size tag"))
      .Static("ReplaceColor", &HtmlUtil::ReplaceColor,
              Doc("str", "Turns each [color=ff0000]text[color] into a colour tag"));

  // The label reads this setting whenever it fills its mesh and passes it to each symbol that it
  // places.
  bind.Enum<SymbolAlign>("CRichLabel.AlignType");
  // HtmlText ignores markup equal to what it holds, and nil counts as the empty text. The pool
  // accessor takes a kind, so a lambda fixes the kind for each of the three properties.
  // OnTextClick and OnImageClick can be called by a script to go through the same logging and
  // handler as a real click.
  bind.Class<CRichLabel>()
      .Property("HtmlText", &CRichLabel::html_text, &CRichLabel::set_html_text,
                Doc("The markup; setting another parses it and shows the text"))
      .Property(
          "ImagePool", [](CRichLabel& label) { return label.pool(HtmlType::Image); },
          Doc("Hidden image symbols kept for reuse"))
      .Property(
          "LinkPool", [](CRichLabel& label) { return label.pool(HtmlType::Link); },
          Doc("Hidden link symbols kept for reuse"))
      .Property(
          "EmojiPool", [](CRichLabel& label) { return label.pool(HtmlType::Emoji); },
          Doc("Hidden emoji symbols kept for reuse"))
      .Method("AddLink", &CRichLabel::AddLink,
              Doc("handler", "Handler told the target text of a link that is clicked"))
      .Method("RemoveLink", &CRichLabel::RemoveLink, Doc("Clears the link handler"))
      .Method("AddImageClick", &CRichLabel::AddImageClick,
              Doc("handler", "Handler told the click text of an image that is clicked"))
      .Method("RemoveImageClick", &CRichLabel::RemoveImageClick, Doc("Clears the image handler"))
      .Method("OnTextClick", &CRichLabel::OnTextClick,
              Doc("linkStr", "Logs the target text and tells the link handler"))
      .Method("OnImageClick", &CRichLabel::OnImageClick,
              Doc("click", "Logs the click text and tells the image handler"))
      .Method("OnPointerDown", &CRichLabel::OnPointerDown, Doc("eventData", "Does nothing"))
      .Method("OnPointerUp", &CRichLabel::OnPointerUp, Doc("eventData", "Does nothing"))
      .Method("OnPointerClick", &CRichLabel::OnPointerClick,
              Doc("eventData", "Tells the link handler of the link under the pointer"))
      .FieldDoc("_align", Doc("Where images and emoji sit in their line: Bottom, Center or Top"));

  // The values also serve as indices into the rich label's pools, so each kind needs its own pool
  // there.
  bind.Enum<HtmlType>("HtmlType");
  // Symbols are reused: when the markup changes, they are hidden, emptied and put in their kind's
  // pool, from where they may come back for a different tag. A script should therefore not hold on
  // to one across a change of HtmlText. The lambda for startIndex turns an unsigned size into a
  // signed 64-bit number.
  bind.Class<HtmlSymbol>("HtmlSymbol")
      .Property(
          "type", [](HtmlSymbol& symbol) { return symbol.type; }, Doc("Image, Link or Emoji"))
      .Property("size", &HtmlSymbol::size,
                Doc("Size from the tag; for a link the label's font size"))
      .Property(
          "startIndex", [](HtmlSymbol& symbol) { return int64_t(symbol.start_index); },
          Doc("Where its placeholder, or a link's first character, is in the text; UTF-16 units"))
      .Property("lineHeight", &HtmlSymbol::line_height,
                Doc("Height of its line, in the label's local units; a link's first line"))
      .Property("selfHeight", &HtmlSymbol::self_height,
                Doc("Height of its sprite, as the sprite last reported it; 0 for a link"))
      .Property(
          "localPosition", &HtmlSymbol::local_position,
          Doc("Bottom middle of its placeholder, in the label's local space; zero for a link"))
      .Method("Show", &HtmlSymbol::Show,
              Doc("Shows an image's or emoji's sprite as its fields say; a link shows as text"))
      .Method("Hide", &HtmlSymbol::Hide, Doc("Hides it and empties it for reuse"))
      .Method("Dispose", &HtmlSymbol::Dispose,
              Doc("Lets go of its sprite and click handler, or a link's rectangles; the label's "
                  "end does it"))
      .Method("AdjustPosition", &HtmlSymbol::AdjustPosition,
              Doc("align", "Sets the sprite in its line: Bottom, Center or Top; a link has none"))
      .Method("ToString", &HtmlSymbol::ToString, Doc("Its text form, for logs"));

  // A click is tested against linkRects one by one, so a link broken over two lines answers on
  // both of its pieces and not in the space between them.
  bind.Class<LinkSymbol, HtmlSymbol>("LinkSymbol")
      .Property("linkStr", &LinkSymbol::link_str, Doc("Target text that the link handler gets"))
      .Property("content", &LinkSymbol::content, Doc("The link's text as written, tags included"))
      .Property("linkRects", &LinkSymbol::link_rects,
                Doc("Where it lies, in the label's local space: one rectangle a line"));

  // The common part of images and emoji, which are drawn by a sprite of their own and hold their
  // place in the text with a single blank. A link is ordinary text and needs neither.
  bind.Class<SpriteSymbol, HtmlSymbol>("SpriteSymbol")
      .Property("scale", &SpriteSymbol::scale, Doc("Scale from the tag"))
      .Property("sprite", &SpriteSymbol::sprite, Doc("The sprite that draws it"));

  // The rich label calls AddClick itself on every image it creates, which is how clicks reach its
  // OnImageClick.
  bind.Class<ImageSymbol, SpriteSymbol>("ImageSymbol")
      .Property("src", &ImageSymbol::src, Doc("Sprite path, module.atlas.sprite"))
      .Property("click", &ImageSymbol::click,
                Doc("What the image handler gets; EMPTY_CLICK for an image not clickable"))
      .Method("AddClick", &ImageSymbol::AddClick,
              Doc("handler", "Handler told click when the image is clicked"));

  // Reading SpriteAnimation can change the scene, so a tool that merely lists the properties may
  // add the component. The template is converted to Text, the string type that HtmlUtil's
  // functions take.
  bind.Class<EmojiSymbol, SpriteSymbol>("EmojiSymbol")
      .Const("EMOJI_TEMPLATE", Text(EmojiSymbol::EMOJI_TEMPLATE),
             Doc("Template of the emoji table, module.name"))
      .Property("name", &EmojiSymbol::name, Doc("Its key in the emoji table"))
      .Property("SpriteAnimation", &EmojiSymbol::sprite_animation,
                Doc("The animation that plays its frames, added to the sprite when first read"));
}

}  // namespace tz
