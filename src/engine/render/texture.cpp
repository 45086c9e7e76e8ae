/*
 * Decodes pictures, keeps pixels in memory and recycles temporary render textures. Picture::Decode
 * turns a file into RGBA rows from the bottom up, and a Texture2D takes that buffer over without
 * copying it. EditPixels and Resize raise the version by which the back end notices a change. A
 * temporary render texture goes from GetTemporary to its borrower and through ReleaseTemporary
 * into the pool, where a frame hook destroys it if nobody borrows it again in time.
 */
#include "engine/render/texture.h"

#include <stb_image.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "base/error.h"
#include "base/process_state.h"
#include "engine/device/time.h"
#include "engine/frame_hook.h"
#include "engine/object/type_builder.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// The upper limit also keeps the int arithmetic on pixels in range: 8192 * 8192 * 4 is 268435456
// bytes.
void CheckSize(int width, int height) {
  if (width < 1 || height < 1 || width > Texture::kMaxSize || height > Texture::kMaxSize) {
    base::Throw("a texture cannot be {} by {} pixels: each side must be from 1 to {}", width,
                height, Texture::kMaxSize);
  }
}

// Takes 64 bits because a PNG header can state sides beyond int: 4294967295 would turn into -1
// there and pass the test.
void CheckPictureSize(int64_t width, int64_t height) {
  if (width > Texture::kMaxSize || height > Texture::kMaxSize) {
    base::Throw("the picture is too large: {} by {} pixels, where each side may be at most {}",
                width, height, Texture::kMaxSize);
  }
}

// The width and height in a PNG's header: after the signature, the first chunk's length and type.
std::optional<std::pair<uint32_t, uint32_t>> PngSize(std::string_view file) {
  // Signature 8 bytes, length 4, type 4, then width at 16 and height at 20, which makes 24.
  // Anything else is left for the decoder to judge.
  if (file.size() < 24 || file.substr(12, 4) != "IHDR") return std::nullopt;
  const auto word = [&](size_t at) {
    uint32_t value = 0;
    // Most significant byte first: 0, 0, 1, 0 gives 256. The cast keeps bytes from 128 up from
    // being extended as negative numbers.
    for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<uint8_t>(file[i]);
    return value;
  };
  return std::pair(word(16), word(20));
}

// The temporary render textures that wait for their next use.
struct TemporaryPool {
  static constexpr int kIdleFrames = 120;

  struct Entry {
    Handle<RenderTexture> texture;
    int64_t released_frame;
  };

  void DestroyIdle() {
    // Destroying the texture empties its handle, so one test drops both the idle ones and those
    // destroyed elsewhere. A texture released in frame 100 is kept through frame 220 and goes in
    // 221.
    std::erase_if(entries, [](const Entry& entry) {
      if (Time::frame_count() - entry.released_frame > kIdleFrames) DestroyImmediate(entry.texture);
      return !entry.texture;
    });
  }

  std::vector<Entry> entries;
  FrameHook hook{FramePhase::kOperations, [this] { DestroyIdle(); }};
};

}  // namespace

ENGINE_TYPE(Texture, "Engine.Texture") {
  type.Field<&Texture::filter_mode_>("filterMode");
  type.Field<&Texture::wrap_mode_>("wrapMode");
}
ENGINE_TYPE(Texture2D, "Engine.Texture2D") {}
ENGINE_TYPE(RenderTexture, "Engine.RenderTexture") {}

// The sprite is made on the first request and then kept, so later requests get the same one. It
// takes the texture's name as it is at that moment.
Object* Texture::Facet(const Type& wanted) {
  if (&wanted != &Sprite::StaticType()) return Object::Facet(wanted);
  if (!whole_sprite_) {
    whole_sprite_ = New<Sprite>(*this);
    whole_sprite_->set_name(name());
  }
  return whole_sprite_.get();
}

void Texture::SetSize(int width, int height) {
  CheckSize(width, height);
  width_ = width;
  height_ = height;
}

// The base checks the size before any pixels are allocated, and format_ must stay declared before
// pixels_, whose length depends on it.
Texture2D::Texture2D(int width, int height, Format format)
    : Texture(width, height),
      format_(format),
      pixels_(static_cast<size_t>(width * height * bytes_per_pixel())) {}

Texture2D::Texture2D(Picture picture)
    : Texture(picture.width, picture.height),
      format_(Format::kRgba),
      pixels_(std::move(picture.rgba)) {}

Picture Picture::Decode(std::string_view file) {
  const auto* const bytes = reinterpret_cast<const stbi_uc*>(file.data());
  // The decoder takes its length as an int; a longer file is cut off there instead of wrapping to
  // a negative length.
  const int size = static_cast<int>(std::min<size_t>(file.size(), std::numeric_limits<int>::max()));
  int width = 0, height = 0, channels = 0;

  // The decoder knows many more formats; downloads have no business reaching those.
  const bool png = file.starts_with("\x89PNG");
  if (!png && !file.starts_with("\xff\xd8")) base::Throw("not a PNG or JPEG picture");
  // It refuses a PNG too large for it without saying how large, so that is read first.
  if (const auto png_size = png ? PngSize(file) : std::nullopt) {
    CheckPictureSize(png_size->first, png_size->second);
  }
  if (!stbi_info_from_memory(bytes, size, &width, &height, &channels)) {
    base::Throw("the picture is damaged");
  }
  // Comes before the full decode, so that an oversized picture is refused before memory is spent
  // on its pixels.
  CheckPictureSize(width, height);
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(bytes, size, &width, &height, &channels, 4), &stbi_image_free);
  if (!decoded) base::Throw("the picture is damaged");

  const int row = width * 4;
  Picture picture{width, height, std::vector<uint8_t>(static_cast<size_t>(row * height))};
  for (int y = 0; y < height; ++y) {
    // The decoder puts the top row first. With a height of 3, row 0 here comes from its row 2.
    std::copy_n(decoded.get() + (height - 1 - y) * row, row, picture.rgba.begin() + y * row);
  }
  return picture;
}

// The version rises once per call, not per write, so ask for a new span for each round of edits.
// Resize invalidates spans handed out earlier.
std::span<uint8_t> Texture2D::EditPixels() {
  ++version_;
  return pixels_;
}

Color Texture2D::GetPixel(int x, int y) const {
  const int index = std::clamp(y, 0, height() - 1) * width() + std::clamp(x, 0, width() - 1);
  const uint8_t* const pixel = pixels_.data() + index * bytes_per_pixel();
  if (format_ == Format::kAlpha) return kWhite.WithAlpha(pixel[0] / 255.0f);
  return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

// The old row length must be read before SetSize changes the width. Going from 4 by 4 to 2 by 6
// keeps the left two pixels of all four rows and leaves the top two rows zero.
void Texture2D::Resize(int new_width, int new_height) {
  const int old_row = width() * bytes_per_pixel();
  const int kept_rows = std::min(height(), new_height);
  SetSize(new_width, new_height);

  const int new_row = new_width * bytes_per_pixel();
  std::vector<uint8_t> resized(static_cast<size_t>(new_row * new_height));
  for (int y = 0; y < kept_rows; ++y) {
    std::copy_n(pixels_.begin() + y * old_row, std::min(old_row, new_row),
                resized.begin() + y * new_row);
  }
  pixels_ = std::move(resized);
  ++version_;
}

// Only an exact match in size and depth is reused, and its old contents are not cleared here.
RenderTexture& RenderTexture::GetTemporary(int width, int height, int depth_bits) {
  auto& entries = base::ProcessState<TemporaryPool>::Get().entries;
  const auto found = std::ranges::find_if(entries, [&](const TemporaryPool::Entry& entry) {
    const RenderTexture* const idle = entry.texture.get();
    return idle && idle->width() == width && idle->height() == height &&
           idle->depth_bits_ == depth_bits;
  });
  const bool reuse = found != entries.end();
  RenderTexture& texture = reuse ? *found->texture : New<RenderTexture>(width, height, depth_bits);
  if (reuse) entries.erase(found);
  texture.on_loan_ = true;
  return texture;
}

void RenderTexture::ReleaseTemporary(const Handle<RenderTexture>& texture) {
  // Clearing the loan flag makes a second release do nothing; otherwise one texture could wait in
  // the pool twice and be lent to two borrowers.
  if (!texture || !std::exchange(texture->on_loan_, false)) return;
  base::ProcessState<TemporaryPool>::Get().entries.push_back({texture, Time::frame_count()});
}

}  // namespace engine
