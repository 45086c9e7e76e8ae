/*
 * Finds the sprite name for the beginning of a text and reports entries that cannot be drawn.
 * MatchSymbol cuts out a UTF-16 range and leaves the search to MatchStart, while CheckSymbols goes
 * over the whole table after an edit.
 */
#include "ui/text/c_font.h"

#include <fmt/core.h>

#include "base/error.h"
#include "base/utf.h"
#include "engine/device/console.h"
#include "engine/object/type_builder.h"
#include "engine/scene/game_object.h"

namespace tz {

ENGINE_TYPE(CFont, "CFont") {}

std::optional<std::string> CFont::MatchStart(std::string_view text) const {
  for (size_t i = 0; i < keys().size(); ++i) {
    // An empty key would match every text and hide the keys after it.
    if (keys()[i].empty() || !text.starts_with(keys()[i])) continue;
    // The first matching key settles the answer: if it has no value, later keys are not tried.
    const std::string* const sprite_name = ValueAt(i);
    return sprite_name ? std::optional(*sprite_name) : std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::string> CFont::MatchSymbol(std::string_view text, int offset,
                                              int text_length) const {
  if (offset < 0) base::Throw("the offset {} lies before the text", offset);
  const std::u16string units = base::ToUtf16(text);
  // This keeps the count passed to substr above zero; a text_length beyond the end is cut off by
  // substr itself.
  if (offset >= text_length || offset >= std::ssize(units)) return std::nullopt;
  return MatchStart(base::ToUtf8(std::u16string_view(units).substr(offset, text_length - offset)));
}

void CFont::CheckSymbols() {
  // The edit count is stored before the checks, so an unchanged table costs one comparison on
  // later calls.
  if (std::exchange(checked_edits_, edits()) == edits()) return;
  const std::string& font = game_object().name();
  if (!atlas()) return Warn(fmt::format("the image font \"{}\" has no atlas", font));

  const std::string lengths = fmt::format("the image font \"{}\" has {} keys but {} sprite names",
                                          font, keys().size(), values().size());
  for (size_t i = 0; i < keys().size(); ++i) {
    const std::string& key = keys()[i];
    // The length test must come first, since the branches below index values().
    if (i >= values().size()) {
      Warn(fmt::format("{}, none for the key \"{}\"", lengths, key));
    } else if (values()[i].empty()) {
      Warn(fmt::format("the image font \"{}\" has an empty sprite name for the key \"{}\"", font,
                       key));
    } else if (!atlas()->GetSprite(values()[i])) {
      Warn(fmt::format(
          "the image font \"{}\" draws the key \"{}\" with the sprite \"{}\", which its atlas "
          "\"{}\" lacks",
          font, key, values()[i], atlas()->game_object().name()));
    }
  }
  // Runs only if names outnumber keys: with 2 keys and 3 names, it reports the name at index 2.
  for (size_t i = keys().size(); i < values().size(); ++i) {
    Warn(fmt::format("{}, no key for the sprite \"{}\"", lengths, values()[i]));
  }
}

void CFont::Warn(std::string message) {
  if (warned_.insert(message).second) engine::Console::Warning(message);
}

}  // namespace tz
