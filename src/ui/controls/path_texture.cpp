/*
 * Keeps a texture in step with a path: a new path, or enabling, releases the old load and starts
 * another through the hooks of the derived class.
 */
#include "ui/controls/path_texture.h"

#include "engine/object/type_builder.h"

namespace tz {

ENGINE_TYPE(PathTexture, "PathTexture") {
  DescribeWidgetGraphic(type);
  type.Field<&Self::path_, &Self::set_path>("Path");
  type.Field<&Self::auto_snap_>("autoSnap");
  type.Field<&Self::show_white_source_, &Self::set_show_white_source>("showWhiteSource");
}

void PathTexture::set_path(OptionalText path) {
  if (path == path_) return;
  path_ = std::move(path);
  // Must precede Load: in CWTexture it outdates downloads under way, and after Load it would
  // outdate the new one.
  Release();
  if (path_ && !path_->empty()) {
    Load();
  } else {
    set_texture(nullptr);
  }
}

void PathTexture::set_show_white_source(bool show) {
  if (std::exchange(show_white_source_, show) != show) SetVerticesDirty();
}

bool PathTexture::Wants(const std::string& loaded_path) const {
  return loaded_path == path_ && game_object().active_in_hierarchy();
}

void PathTexture::Show(engine::Handle<engine::Texture> texture) {
  set_texture(std::move(texture));
  if (auto_snap_) SetNativeSize();
}

void PathTexture::OnEnable() {
  RawImage::OnEnable();
  // With no path there is nothing to load.
  if (path().empty()) return;
  Release();
  Load();
}

void PathTexture::OnDisable() {
  RawImage::OnDisable();
  Release();
}

void PathTexture::OnPopulateMesh(engine::UiMesh& mesh) {
  if (texture() || show_white_source_) RawImage::OnPopulateMesh(mesh);
}

}  // namespace tz
