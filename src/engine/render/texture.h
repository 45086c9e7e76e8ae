#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "base/enum_names.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/object/object.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
ENUM_NAMES(FilterMode, Point, Bilinear);

enum class TextureWrapMode { Repeat, Clamp };
ENUM_NAMES(TextureWrapMode, Repeat, Clamp);

// A picture that can be drawn with. Pixel (0, 0), like texture coordinate (0, 0), is bottom left.
class Texture : public Object {
  ENGINE_OBJECT(Texture, Object)

 public:
  static constexpr int kMaxSize = 8192;

  int width() const { return width_; }
  int height() const { return height_; }
  Vector2 size() const { return {width_, height_}; }

  FilterMode filter_mode() const { return filter_mode_; }
  void set_filter_mode(FilterMode mode) { filter_mode_ = mode; }
  TextureWrapMode wrap_mode() const { return wrap_mode_; }
  void set_wrap_mode(TextureWrapMode mode) { wrap_mode_ = mode; }

  // A texture stands for the sprite that covers all of it.
  Object* Facet(const Type& wanted) override;

 protected:
  Texture(int width, int height) { SetSize(width, height); }

  void SetSize(int width, int height);  // throws unless both are from 1 to kMaxSize
  void Teardown() override { DestroyImmediate(whole_sprite_); }

 private:
  int width_ = 0;
  int height_ = 0;
  FilterMode filter_mode_ = FilterMode::Bilinear;
  TextureWrapMode wrap_mode_ = TextureWrapMode::Clamp;
  Handle<Object> whole_sprite_;
};

// Decoded pixels that are no engine object yet, so any thread may make them.
struct Picture {
  // From the bytes of a PNG or JPEG file. Throws for anything else.
  static Picture Decode(std::string_view file);

  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // rows from the bottom up
};

// A texture whose pixels are in memory. The back end copies them whenever the version has changed.
class Texture2D : public Texture {
  ENGINE_OBJECT(Texture2D, Texture)

 public:
  enum class Format {
    kRgba,   // four bytes a pixel, alpha not multiplied in
    kAlpha,  // one byte a pixel, drawn as white of that opacity
  };

  // Starts transparent.
  Texture2D(int width, int height, Format format = Format::kRgba);
  explicit Texture2D(Picture picture);

  static Texture2D& Decode(std::string_view file) { return New<Texture2D>(Picture::Decode(file)); }

  Format format() const { return format_; }
  int bytes_per_pixel() const { return format_ == Format::kRgba ? 4 : 1; }
  uint32_t version() const { return version_; }

  // Rows from the bottom up, without padding.
  std::span<const uint8_t> pixels() const { return pixels_; }
  std::span<uint8_t> EditPixels();  // counts as a change

  Color GetPixel(int x, int y) const;  // the nearest one for a place outside

  // The pixels keep their coordinates; new ones are transparent.
  void Resize(int width, int height);

 private:
  Format format_;
  uint32_t version_ = 1;
  std::vector<uint8_t> pixels_;
};

// A texture that cameras draw into. Its pixels exist only in the back end.
class RenderTexture : public Texture {
  ENGINE_OBJECT(RenderTexture, Texture)

 public:
  RenderTexture(int width, int height, int depth_bits = 24)
      : Texture(width, height), depth_bits_(depth_bits) {}

  // A released texture of that kind, or a new one. One that stays unused is destroyed after a
  // while.
  static RenderTexture& GetTemporary(int width, int height, int depth_bits = 24);

  // Does nothing for a texture that is not on loan from GetTemporary.
  static void ReleaseTemporary(const Handle<RenderTexture>& texture);

  int depth_bits() const { return depth_bits_; }

 private:
  int depth_bits_;
  bool on_loan_ = false;
};

}  // namespace engine
