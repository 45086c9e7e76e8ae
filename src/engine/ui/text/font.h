#pragma once

#include <cstdint>
#include <unordered_map>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

// The interface's one typeface, which covers Chinese and Latin. Measures are fractions of the font
// size and unhinted, so that a text takes the same room on every screen.
class Font {
 public:
  struct Glyph {
    uint32_t index;  // 0 is the box shown for a character the font lacks
    float advance;
  };

  // Rows from the top down, one byte a pixel. Good until the next Rasterize.
  struct Bitmap {
    int left = 0, top = 0;  // of the first pixel, from the pen on the baseline
    int width = 0, height = 0, pitch = 0;
    const uint8_t* pixels = nullptr;
  };

  static constexpr float kBoldGrowth = 1.0f / 28;

  static Font& Get();  // throws when the font is not installed
  Font();
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  float ascent() const { return ascent_; }
  float line_height() const { return line_height_; }

  Glyph GlyphOf(char32_t character);
  Bitmap Rasterize(uint32_t glyph_index, int pixel_size, bool bold);

 private:
  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
  float ascent_ = 0;
  float line_height_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;  // those the font has
};

}  // namespace engine
