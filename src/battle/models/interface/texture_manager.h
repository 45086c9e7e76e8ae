#pragma once

#include <deque>

#include "battle/models/interface/texture_item.h"
#include "core/single.h"

namespace tz {

// Hands out and takes back the slots that show live actors in interface textures.
class TextureManager : public Single<TextureManager> {
 public:
  // See TextureItem::SetModel for `on_loaded`. A size that no texture can have is an error.
  std::shared_ptr<TextureItem> SetRenderTexture(engine::Handle<CTexture> widget,
                                                const std::string& name, int width, int height,
                                                base::Action on_loaded);

  // The slot that has been free the longest, or a new one.
  std::shared_ptr<TextureItem> GetRenderTextureItem();

  void Release(TextureItem& item);
  void ReleaseAll() {}  // has no effect: each slot is released by its user

 private:
  int last_index_ = 0;
  std::deque<std::shared_ptr<TextureItem>> free_;
};

}  // namespace tz
