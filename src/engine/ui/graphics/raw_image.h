#pragma once

#include "engine/ui/graphics/graphic.h"

namespace engine {

// Shows a texture, or a part of it, stretched over the rectangle.
class RawImage : public Graphic {
  ENGINE_OBJECT(RawImage, Graphic)

 public:
  const Handle<Texture>& texture() const { return texture_; }
  void set_texture(Handle<Texture> texture);
  Rect uv_rect() const { return uv_rect_; }
  void set_uv_rect(Rect uv);

  Handle<Texture> main_texture() const override;
  void SetNativeSize() override;

 protected:
  void OnPopulateMesh(UiMesh& mesh) override;

 private:
  Handle<Texture> texture_;
  Rect uv_rect_{0, 0, 1, 1};
};

}  // namespace engine
