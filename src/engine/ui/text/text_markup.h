#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/graphics/ui_mesh.h"

namespace engine {

struct TextStyle {
  static constexpr int kMaxSize = 500;

  int size = 14;
  bool bold = false;
  bool italic = false;
  std::optional<Color32> color;  // in place of the text's own
};

// One UTF-16 unit of a text.
struct StyledUnit {
  enum class Kind : uint8_t { kCharacter, kOpeningTag, kTrailer };  // a trailer adds nothing

  char32_t character;
  Kind kind;
  TextStyle style;
};

// Fills `units` with an entry for each UTF-16 unit of the text. With `rich`, the tags <b>, <i>,
// <size=N> and <color=#rrggbbaa or a name> take effect; one that is malformed or lacks its partner
// stays plain text.
void ReadMarkup(std::string_view text, const TextStyle& style, bool rich,
                std::vector<StyledUnit>& units);

}  // namespace engine
