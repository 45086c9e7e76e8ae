#include "ui/controls/c_texture.h"

#include "engine/object/type_builder.h"

namespace tz {

ENGINE_TYPE(CTexture, "CTexture") {}

void CTexture::Load() {
  GameUIAgent::LoadUITexture(path(), [self = engine::Handle(this)](const ItemVo& item) {
    if (self) self->OnLoaded(item);
  });
}

void CTexture::OnLoaded(const ItemVo& item) {
  if (Wants(item.res_name)) {
    Release();
    give_back_ = item.on_release;
    Show(item.get_object().As<engine::Texture2D>());
  }
  on_loaded_(item);
}

void CTexture::OnDestroy() {
  PathTexture::OnDestroy();
  Release();  // a disabled widget on an active object still takes what its path names
  on_loaded_ = nullptr;
}

}  // namespace tz
