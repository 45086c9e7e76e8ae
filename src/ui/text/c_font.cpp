#include "ui/text/c_font.h"

#include "base/error.h"
#include "base/utf.h"
#include "engine/object/type_builder.h"

namespace tz {

ENGINE_TYPE(CFont, "CFont") {}

std::optional<std::string> CFont::MatchStart(std::string_view text) const {
  for (size_t i = 0; i < keys().size(); ++i) {
    if (keys()[i].empty() || !text.starts_with(keys()[i])) continue;
    const std::string* const sprite_name = ValueAt(i);
    return sprite_name ? std::optional(*sprite_name) : std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::string> CFont::MatchSymbol(std::string_view text, int offset,
                                              int text_length) const {
  if (offset < 0) base::Throw("the offset {} lies before the text", offset);
  const std::u16string units = base::ToUtf16(text);
  if (offset >= text_length || offset >= std::ssize(units)) return std::nullopt;
  return MatchStart(base::ToUtf8(std::u16string_view(units).substr(offset, text_length - offset)));
}

}  // namespace tz
