/*
 * Downloads a picture and turns it into a texture, in a routine that may outlast the wish for it.
 * The generation counter, raised by each Release, tells a finished download whether to show its
 * result.
 */
#include "ui/controls/c_w_texture.h"

#include "base/error.h"
#include "engine/device/console.h"
#include "engine/object/type_builder.h"
#include "engine/web/web_request.h"

namespace tz {
namespace {

engine::Handle<engine::Texture2D> PictureOf(const engine::WebRequest& request,
                                            const std::string& url) {
  try {
    if (request.failed()) throw base::Error(request.error());
    engine::Texture2D& picture = engine::Texture2D::Decode(request.data());
    DestroyWhenUnused(picture);
    return picture;
  } catch (const base::Error& error) {
    engine::Console::Warning(fmt::format("no picture from {}: {}", url, error.what()));
    return nullptr;
  }
}

}  // namespace

ENGINE_TYPE(CWTexture, "CWTexture") {}

void CWTexture::Load() {
  // An inactive object loads nothing now; OnEnable does it later.
  if (game_object().active_in_hierarchy()) StartRoutine(Download(path()));
}

engine::Routine CWTexture::Download(std::string url) {
  const int64_t generation = generation_;
  const std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
  co_await engine::Finished(*request);

  const engine::Handle<engine::Texture2D> picture = PictureOf(*request, url);
  // If Release ran during the wait, say from generation 3 to 4, this picture goes only to the
  // handler.
  if (generation == generation_) Show(picture);
  on_loaded_(picture);
}

void CWTexture::OnDestroy() {
  PathTexture::OnDestroy();
  on_loaded_ = nullptr;
}

}  // namespace tz
