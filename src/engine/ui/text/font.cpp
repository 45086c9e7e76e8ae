/*
 * Opens one typeface through FreeType and answers two questions about it: how far a character
 * advances the pen, and what its picture looks like at a pixel size. Text layout calls GlyphOf,
 * whose result scales to whatever size is wanted, and the glyph atlas hands the index from there
 * to Rasterize. Both work on one shared face, whose current size and glyph slot Rasterize changes.
 */
#include "engine/ui/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include "base/error.h"
#include "base/process_state.h"

namespace engine {
namespace {

constexpr char kFontFile[] = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

}  // namespace

Font& Font::Get() { return base::ProcessState<Font>::Get(); }

Font::Font() {
  if (FT_Init_FreeType(&library_) != 0) base::Throw("cannot start FreeType");
  if (FT_New_Face(library_, kFontFile, 0, &face_) != 0) {
    FT_Done_FreeType(library_);
    base::Throw("cannot open the font {}: install fonts-wqy-microhei", kFontFile);
  }
  const float em = face_->units_per_EM;
  ascent_ = face_->ascender / em;
  line_height_ = static_cast<float>(face_->ascender - face_->descender) / em;
}

// Closing the library also closes the face opened from it.
Font::~Font() { FT_Done_FreeType(library_); }

Font::Glyph Font::GlyphOf(char32_t character) {
  if (const auto found = glyphs_.find(character); found != glyphs_.end()) return found->second;
  const uint32_t index = FT_Get_Char_Index(face_, character);
  FT_Fixed units = 0;
  // Unscaled font units, which don't depend on the pixel size that Rasterize set last.
  FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &units);
  const Glyph glyph{index, static_cast<float>(units) / face_->units_per_EM};
  // The font bounds what is kept. The characters it lacks, of which a text may hold any number,
  // all show the box and are looked up each time.
  if (index != 0) glyphs_.emplace(character, glyph);
  return glyph;
}

Font::Bitmap Font::Rasterize(uint32_t glyph_index, int pixel_size, bool bold) {
  if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixel_size)) != 0 ||
      FT_Load_Glyph(face_, glyph_index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  const FT_GlyphSlot glyph = face_->glyph;
  constexpr float kStepsInPixel = 64;
  const float growth = static_cast<float>(pixel_size) * kBoldGrowth * kStepsInPixel;
  // The outline is in 64ths of a pixel: at 56 pixels the growth is 56 / 28 * 64 = 128, or two
  // pixels.
  if (bold) FT_Outline_Embolden(&glyph->outline, static_cast<FT_Pos>(growth));
  if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
  return {glyph->bitmap_left,
          glyph->bitmap_top,
          static_cast<int>(glyph->bitmap.width),
          static_cast<int>(glyph->bitmap.rows),
          glyph->bitmap.pitch,
          glyph->bitmap.buffer};
}

}  // namespace engine
