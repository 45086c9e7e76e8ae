#include "ui/core/widget_bindings.h"
#include "ui/text/c_emoji.h"
#include "ui/text/c_image_label.h"
#include "ui/text/c_label.h"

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

}  // namespace tz
