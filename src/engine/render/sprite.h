#pragma once

#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace engine {

// A named rectangle of a texture. Measures are in the texture's pixels, from its bottom left.
class Sprite : public Object {
  ENGINE_OBJECT(Sprite, Object)

 public:
  Sprite() = default;

  // An empty `rect` means the whole texture.
  explicit Sprite(Handle<Texture> texture, Rect rect = {}, Vector4 border = {})
      : texture_(std::move(texture)), rect_(rect), border_(border) {}

  const Handle<Texture>& texture() const { return texture_; }
  Rect rect() const;

  // The margins that slicing leaves unstretched: left, bottom, right, top.
  Vector4 border() const { return border_; }

  // Texture coordinates of the whole sprite, and of what lies inside the border.
  Rect outer_uv() const { return ToUv(rect()); }
  Rect inner_uv() const;

 private:
  Rect ToUv(Rect pixels) const;

  Handle<Texture> texture_;
  Rect rect_;
  Vector4 border_;
};

}  // namespace engine
