/*
 * Draws one quad over the whole rectangle, with uv_rect_ choosing the part of the texture; the
 * setters mark what the next rebuild must renew.
 */
#include "engine/ui/graphics/raw_image.h"

#include "engine/object/type_builder.h"

namespace engine {

ENGINE_TYPE(RawImage, "Engine.RawImage") {
  type.Field<&Self::texture_, &Self::set_texture>("texture");
  type.Field<&Self::uv_rect_, &Self::set_uv_rect>("uvRect");
}

void RawImage::set_texture(Handle<Texture> texture) {
  if (std::exchange(texture_, texture) == texture) return;
  SetMaterialDirty();
  SetVerticesDirty();
}

void RawImage::set_uv_rect(Rect uv) {
  if (std::exchange(uv_rect_, uv) != uv) SetVerticesDirty();
}

Handle<Texture> RawImage::main_texture() const {
  return texture_ ? texture_ : Graphic::main_texture();
}

void RawImage::SetNativeSize() {
  // A 200 by 100 texture with a UV size of (0.5, 1) gives 100 by 100. Without a texture the size
  // stays.
  if (const Handle<Texture> shown = main_texture()) SetFixedSize(shown->size() * uv_rect_.size());
}

void RawImage::OnPopulateMesh(UiMesh& mesh) {
  mesh.AddQuad(rect_transform().rect(), Color32::From(color()), uv_rect_);
}

}  // namespace engine
