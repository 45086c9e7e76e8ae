#pragma once

#include <optional>
#include <set>

#include "ui/text/symbol_table.h"

namespace tz {

// An image font: character sequences, and the names of the atlas sprites that draw them.
class CFont : public SymbolTable {
  ENGINE_OBJECT(CFont, SymbolTable)

 public:
  int GetSymbol(std::string_view key) const { return IndexOf(key); }
  void AddSymbol(std::string key, std::string sprite) { Add(std::move(key), std::move(sprite)); }
  void RemoveSymbol(std::string_view key) { Remove(key); }
  void RenameSymbol(std::string_view before, std::string after) {
    Rename(before, std::move(after));
  }
  void ChangeSymbol(std::string_view key, std::string sprite) { Change(key, std::move(sprite)); }

  // The sprite name of the first key, not the longest, that `text` begins with.
  std::optional<std::string> MatchStart(std::string_view text) const;

  // The same for the UTF-16 units of `text` from `offset` up to `text_length`.
  std::optional<std::string> MatchSymbol(std::string_view text, int offset, int text_length) const;

  // Warns of each entry that cannot be drawn: a key without a sprite name or a sprite name without
  // a key, where the lists differ in length, and a sprite that the atlas lacks. Each warning comes
  // once, and the font is looked over again only once it has changed.
  void CheckSymbols();

 private:
  void Warn(std::string message);

  int checked_edits_ = -1;
  std::set<std::string, std::less<>> warned_;
};

}  // namespace tz
