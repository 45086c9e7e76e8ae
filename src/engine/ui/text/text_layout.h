#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/text/text_markup.h"

namespace engine {

// Where the characters and lines of a text go, in the units of the area it is laid out in.
class TextLayout {
 public:
  struct Settings {
    Rect area;
    TextStyle style;
    Alignment alignment = Alignment::UpperLeft;
    float line_spacing = 1;
    bool rich = true;
    bool wraps = true;      // between words, between Chinese characters, or wherever it must
    bool truncates = true;  // drops the lines that don't fit, but never the first
  };

  struct Character {
    Vector2 cursor;  // its left edge, at the top of its line
    float width;
  };

  struct Line {
    int start;  // the index of its first character
    float top, height;
    float baseline;
    float left, width;
  };

  void Generate(std::string_view text, const Settings& settings);

  // One for each UTF-16 unit of the lines that are kept; the units of a tag have no width.
  std::span<const Character> characters() const { return characters_; }
  std::span<const Line> lines() const { return lines_; }
  Vector2 size() const { return size_; }  // of those lines together

  // For an index from 0 to the number of characters. There is always a line.
  size_t LineOf(size_t index) const;
  Vector2 CursorAt(size_t index) const;
  size_t IndexNear(Vector2 point) const;

  // Adds a quad for each visible glyph, made to be sharp at that many screen pixels to a unit.
  void AddGlyphs(UiMesh& mesh, Color color, float pixels_per_unit) const;

 private:
  void MeasureCharacters();
  void BreakLines(const Settings& settings);
  void PlaceLines(const Settings& settings);
  size_t EndOf(size_t line) const;

  std::vector<StyledUnit> units_;
  std::vector<Character> characters_;
  std::vector<Line> lines_{Line{}};
  Vector2 size_;
};

}  // namespace engine
