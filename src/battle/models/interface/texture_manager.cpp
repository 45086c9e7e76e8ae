/*
 * Hands out stages for live actors from a queue of free ones and makes a new one when the queue
 * has none that is usable. A slot leaves the queue when it is handed out and comes back through
 * Release.
 */
#include "battle/models/interface/texture_manager.h"

#include <algorithm>

#include "base/error.h"
#include "ui/controls/c_texture.h"

namespace tz {

std::shared_ptr<TextureItem> TextureManager::SetRenderTexture(engine::Handle<CTexture> widget,
                                                              const std::string& name, int width,
                                                              int height, base::Action on_loaded) {
  // Checked first: the caller could not release a slot that it never got.
  if (std::min(width, height) < 1 || std::max(width, height) > engine::Texture::kMaxSize) {
    base::Throw("a render texture cannot be {} by {} pixels", width, height);
  }
  const std::shared_ptr<TextureItem> item = GetRenderTextureItem();
  item->SetModel(std::move(widget), name, std::move(on_loaded));
  item->SetRenderTextureSize(width, height);
  return item;
}

std::shared_ptr<TextureItem> TextureManager::GetRenderTextureItem() {
  while (!free_.empty()) {
    const std::shared_ptr<TextureItem> item = std::move(free_.front());
    free_.pop_front();
    // A slot that has lost its stage is not put back, and the search goes on with the next.
    if (item->has_stage()) return item;
  }
  auto item = std::make_shared<TextureItem>(last_index_ + 1);
  // Counted after the constructor, which can throw, so a failed slot uses up no index. The first
  // slot gets 1.
  ++last_index_;
  return item;
}

void TextureManager::Release(TextureItem& item) {
  std::shared_ptr<TextureItem> slot = item.shared_from_this();
  slot->Release();
  // A slot released twice is queued once; a second entry would hand one stage to two widgets.
  if (std::ranges::find(free_, slot) == free_.end()) free_.push_back(std::move(slot));
}

}  // namespace tz
