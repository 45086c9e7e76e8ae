/*
 * Derives a sprite's rectangle and texture coordinates anew on each call, so a whole-texture
 * sprite follows its texture when that is resized.
 */
#include "engine/render/sprite.h"

#include "engine/object/type_builder.h"

namespace engine {

ENGINE_TYPE(Sprite, "Engine.Sprite") {
  type.Field<&Sprite::texture_>("texture");
  type.Field<&Sprite::rect_>("rect");
  type.Field<&Sprite::border_>("border");
}

Rect Sprite::rect() const {
  return rect_ == Rect() && texture_ ? Rect::MinMax({}, texture_->size()) : rect_;
}

Rect Sprite::inner_uv() const {
  const Rect outer = rect();
  return ToUv(Rect::MinMax(outer.min() + Vector2(border_.x, border_.y),
                           outer.max() - Vector2(border_.z, border_.w)));
}

Rect Sprite::ToUv(Rect pixels) const {
  if (!texture_) return {0, 0, 1, 1};
  return Rect::MinMax(pixels.min() / texture_->size(), pixels.max() / texture_->size());
}

}  // namespace engine
