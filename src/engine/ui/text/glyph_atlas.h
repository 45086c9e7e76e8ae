#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace engine {

// The one texture that holds the glyphs of every text. It never exceeds kMaxSide, whatever sizes
// are asked for: a glyph too large is drawn from a smaller picture.
class GlyphAtlas {
 public:
  static constexpr int kMaxSide = 2048;

  struct Picture {
    Rect area;  // from the pen on the baseline, as fractions of the font size
    Rect uv;
  };

  static GlyphAtlas& Get();
  static bool IsTexture(const Texture& texture);

  // One byte a pixel.
  Texture2D& texture();

  // Empty for a glyph with nothing to draw, and for one that finds the atlas full.
  std::optional<Picture> Find(uint32_t glyph_index, float pixel_size, bool bold);

  bool full() const { return full_; }

  // Forgets all glyphs, and grows while it may. `again` says that the glyphs in use did not fit
  // the last time either, so that they must be made coarser. False when they can be no coarser.
  bool StartOver(bool again);

 private:
  static constexpr int kFirstSide = 512;
  static constexpr int kLargestGlyph = 256;
  static constexpr int kCoarsestLimit = 16;

  struct Shelf {
    int y, height, used;
  };

  std::optional<Picture> Add(uint32_t glyph_index, int pixel_size, bool bold);
  Shelf* FindShelf(int width, int height);

  Handle<Texture2D> texture_;
  int side_ = kFirstSide;
  int size_limit_ = kLargestGlyph;
  bool full_ = false;
  std::vector<Shelf> shelves_;
  std::unordered_map<uint64_t, std::optional<Picture>> pictures_;
};

}  // namespace engine
