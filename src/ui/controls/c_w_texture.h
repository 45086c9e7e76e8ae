#pragma once

#include <cstdint>

#include "ui/controls/path_texture.h"

namespace tz {

// Shows the picture that is downloaded from its path, a URL.
class CWTexture : public PathTexture {
  ENGINE_OBJECT(CWTexture, PathTexture)

 public:
  // Told of every download that ends, also of one for an earlier path. A failed one gives nothing.
  using LoadHandler = base::Callback<void(const engine::Handle<engine::Texture2D>&)>;
  void SetLoadCompleteBack(LoadHandler handler) { on_loaded_ = std::move(handler); }

 protected:
  void Load() override;
  void Release() override { ++generation_; }
  void OnDestroy() override;

 private:
  engine::Routine Download(std::string url);

  int64_t generation_ = 0;  // a download of an earlier one runs to its end, but is not shown
  LoadHandler on_loaded_;
};

}  // namespace tz
