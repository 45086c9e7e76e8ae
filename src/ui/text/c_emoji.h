#pragma once

#include <memory>

#include "base/text.h"
#include "ui/text/symbol_table.h"

namespace tz {

// An animated emoji: its frames are the atlas sprites whose names begin with `prefix`.
struct Emoji {
  std::string name;
  std::string prefix;
  int fps = 0;
};

// The emoji of rich text, by name. A value reads "prefix#fps".
class CEmoji : public SymbolTable {
  ENGINE_OBJECT(CEmoji, SymbolTable)

 public:
  static constexpr char SPLIT = '#';

  int GetEmojiIndex(std::string_view key) const { return IndexOf(key); }
  void AddEmoji(std::string name, std::string_view prefix, int fps);
  void RemoveEmoji(std::string_view key) { Remove(key); }
  void ChangeEmoji(std::string_view key, std::string_view prefix, int fps);

  // Null for an unknown name. A record once made is answered from then on, whatever changes.
  std::shared_ptr<Emoji> GetEmoji(std::string_view name);

  void OnDestroy() override;

 private:
  base::TextMap<std::shared_ptr<Emoji>> records_;
};

}  // namespace tz
