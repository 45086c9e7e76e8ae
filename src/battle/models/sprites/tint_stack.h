#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"

namespace tz {

class RendererSet;

struct ByteColor {
  static ByteColor From(engine::Color color);
  engine::Color AsColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const ByteColor&) const = default;

  uint8_t r = 0, g = 0, b = 0, a = 0;
};

// The tints of a character. The one added last shows, with a glowing rim; with none left the
// template's own colour does.
class TintStack {
 public:
  ByteColor current() const { return current_; }  // the one written last

  void ReadOriginal(const RendererSet& renderers);

  void Tint(ByteColor color, const RendererSet& renderers);
  void Untint(ByteColor color, const RendererSet& renderers);
  void ApplyTop(const RendererSet& renderers);

 private:
  void Write(ByteColor color, const RendererSet& renderers);

  ByteColor original_{255, 255, 255, 255};
  ByteColor current_;
  std::vector<ByteColor> colors_;  // each at most once
};

}  // namespace tz
