/*
 * Packs glyph pictures into one shared texture and remembers where each went. Find looks a picture
 * up or has Add rasterize it, pad it and copy it onto a shelf, a horizontal strip filled from left
 * to right. Once no shelf has room, new glyphs are refused until StartOver empties the atlas,
 * after which earlier pictures no longer hold and meshes need building again.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/process_state.h"
#include "engine/ui/text/font.h"

namespace engine {

GlyphAtlas& GlyphAtlas::Get() { return base::ProcessState<GlyphAtlas>::Get(); }

bool GlyphAtlas::IsTexture(const Texture& texture) { return Get().texture_.get() == &texture; }

Texture2D& GlyphAtlas::texture() {
  if (!texture_) {
    full_ = !shelves_.empty();  // somebody destroyed it, and the glyphs with it
    texture_ = New<Texture2D>(side_, side_, Texture2D::Format::kAlpha);
    texture_->set_name("Glyphs");
  }
  return *texture_;
}

std::optional<GlyphAtlas::Picture> GlyphAtlas::Find(uint32_t glyph_index, float pixel_size,
                                                    bool bold) {
  const int size = std::clamp(base::ToInt(pixel_size + 0.5f), 1, size_limit_);
  // The size is at most 256, so it stays clear of the index above it: glyph 5 at size 20 in bold
  // is 5 << 32 | 41.
  const uint64_t key = uint64_t{glyph_index} << 32 | static_cast<uint64_t>(size) << 1 | bold;
  if (const auto found = pictures_.find(key); found != pictures_.end()) return found->second;
  if (full_) return std::nullopt;
  // An empty result is kept too, so a blank glyph is rasterized once.
  return pictures_[key] = Add(glyph_index, size, bold);
}

std::optional<GlyphAtlas::Picture> GlyphAtlas::Add(uint32_t glyph_index, int pixel_size,
                                                   bool bold) {
  const Font::Bitmap bitmap = Font::Get().Rasterize(glyph_index, pixel_size, bold);
  if (bitmap.width == 0 || bitmap.height == 0) return std::nullopt;

  // A clear pixel all round keeps filtering from reaching the neighbours, and softens the edges.
  const int width = bitmap.width + 2;
  const int height = bitmap.height + 2;
  const std::span<uint8_t> pixels = texture().EditPixels();
  Shelf* const shelf = FindShelf(width, height);
  if (!shelf) {
    full_ = true;
    return std::nullopt;
  }
  const int x = std::exchange(shelf->used, shelf->used + width);
  // The bitmap runs from the top down and the texture from the bottom up, so row 0 lands highest.
  for (int row = 0; row < bitmap.height; ++row) {
    std::copy_n(bitmap.pixels + row * bitmap.pitch, bitmap.width,
                pixels.begin() + (shelf->y + bitmap.height - row) * side_ + x + 1);
  }

  const auto scaled = [&](Vector2 corner, int divisor) {
    const auto by = static_cast<float>(divisor);
    // The edges run through the middle of the clear border: a 10 by 12 bitmap gives a quad of 11
    // by 13 pixels.
    return Rect::MinMax((corner + 0.5f) / by, (corner + Vector2(width, height) - 0.5f) / by);
  };
  return Picture{scaled({bitmap.left - 1, bitmap.top - bitmap.height - 1}, pixel_size),
                 scaled({x, shelf->y}, side_)};
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(int width, int height) {
  // Rounding lets near heights share a shelf: 17 becomes 20, which fits shelves of 20 or 24.
  height = (height + 3) / 4 * 4;
  for (Shelf& shelf : shelves_) {
    const bool snug = shelf.height >= height && shelf.height <= height + height / 4;
    if (snug && shelf.used + width <= side_) return &shelf;
  }
  const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  if (y + height > side_ || width > side_) return nullptr;
  return &shelves_.emplace_back(Shelf{y, height, 0});
}

bool GlyphAtlas::StartOver(bool again) {
  if (side_ < kMaxSide) {
    side_ *= 2;
  } else if (!again) {
    // At full size a first overflow restores the finest limit; repeated ones halve it from 256
    // down to 16.
    size_limit_ = kLargestGlyph;
  } else if (size_limit_ > kCoarsestLimit) {
    size_limit_ /= 2;
  } else {
    full_ = false;
    return false;
  }
  shelves_.clear();
  pictures_.clear();
  full_ = false;
  texture().Resize(side_, side_);
  std::ranges::fill(texture().EditPixels(), 0);
  return true;
}

}  // namespace engine
