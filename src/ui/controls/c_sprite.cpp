/*
 * Turns a dotted path into an atlas and a sprite name, and shows the sprite that the atlas gives
 * for that name. set_path stores the name at once and requests the atlas, and OnAtlasLoaded looks
 * the name up when the answer comes. awaited_atlas_ holds the one request still wanted, so a new
 * path or atlas makes a late answer be ignored. The routes meet in RefreshSprite, which does
 * nothing until both atlas and name are there.
 */
#include "ui/controls/c_sprite.h"

#include <fmt/core.h>

#include "base/process_state.h"
#include "base/text.h"
#include "engine/device/console.h"
#include "engine/object/type_builder.h"
#include "ui/core/game_ui_agent.h"

namespace tz {
namespace {

struct SpriteHook {
  base::Callback<void(CSprite&)> on_awake;
};

// Takes the third part only: "a.b.c" gives "c", while "a.b" gives nothing, which lets set_path
// keep the present name.
OptionalText SpriteNameIn(std::string_view path) {
  const std::vector<std::string_view> parts = base::Split(path, ".");
  return parts.size() > 2 ? OptionalText(parts[2]) : std::nullopt;
}

}  // namespace

ENGINE_TYPE(CSprite, "CSprite") {
  DescribeWidgetGraphic(type);
  type.Field<&CSprite::path_, &CSprite::set_path>("Path");
  type.Field<&CSprite::atlas_, &CSprite::set_atlas>("Atlas");
  type.Field<&CSprite::sprite_name_, &CSprite::set_sprite_name>("SpriteName");
  type.Field<&CSprite::auto_snap_>("autoSnap");
  type.Field<&CSprite::show_white_source_, &CSprite::set_show_white_source>("showWhiteSource");
}

void CSprite::SetAwakeCallback(base::Callback<void(CSprite&)> callback) {
  base::ProcessState<SpriteHook>::Get().on_awake = std::move(callback);
}

void CSprite::OnFieldsLoaded() {
  WidgetGraphic::OnFieldsLoaded();
  // Written straight to the field, since the setter would already try to refresh the picture. A
  // name that was loaded wins over the one in the path.
  if (path_ && !sprite_name_) sprite_name_ = SpriteNameIn(*path_);
}

void CSprite::Awake() {
  if (!path().empty() && awaited_atlas_.empty()) RequestAtlas(path());  // a template's own path
  engine::Guarded([this] { base::ProcessState<SpriteHook>::Get().on_awake(*this); });
  // The callback may destroy the sprite, so the base class wakes only if it is still alive.
  if (alive()) Image::Awake();
}

void CSprite::Start() {
  Image::Start();
  CheckAtlasSprite();
}

void CSprite::OnDestroy() {
  Image::OnDestroy();
  RemoveNativeSize();
  set_sprite(nullptr);
  atlas_ = nullptr;
}

void CSprite::set_path(OptionalText path) {
  if (path == path_) return;
  path_ = path;
  // Drops interest in a load still under way for the former path, also when the new path requests
  // nothing.
  awaited_atlas_.clear();
  if (!path || path->empty()) {
    set_sprite_name(std::nullopt);
    return;
  }
  if (OptionalText name = SpriteNameIn(*path)) set_sprite_name(std::move(name));
  RequestAtlas(*path);
}

void CSprite::RequestAtlas(const std::string& path) {
  const std::vector<std::string_view> parts = base::Split(path, ".");
  if (parts.size() < 2) {
    engine::Console::Warning(
        fmt::format("the path \"{}\" of the sprite \"{}\" names no atlas", path, name()));
    return;
  }
  if (atlas_ && atlas_->name() == parts[1]) return;

  const std::string request = fmt::format("{}.{}", parts[0], parts[1]);
  // Set before the request is made, so that an answer given from within the call is accepted too.
  awaited_atlas_ = request;
  GameUIAgent::LoadUITemplate(request, [self = engine::Handle(this), request](const ItemVo& item) {
    if (self && self->awaited_atlas_ == request) self->OnAtlasLoaded(item);
  });
}

void CSprite::OnAtlasLoaded(const ItemVo& item) {
  awaited_atlas_.clear();
  const auto holder = item.get_object().As<engine::GameObject>();
  if (!holder) return;
  atlas_ = holder->GetComponent<CAtlas>();
  RefreshSprite();
}

void CSprite::set_sprite_name(OptionalText name) {
  if (name == sprite_name_) return;
  sprite_name_ = std::move(name);
  if (sprite_name_ && !sprite_name_->empty()) {
    RefreshSprite();
  } else {
    // With the old path left in place, setting that same path again later would stop at the
    // equality check in set_path and bring nothing back.
    path_ = "";
    set_sprite(nullptr);
  }
}

void CSprite::set_atlas(engine::Handle<CAtlas> atlas) {
  if (atlas == atlas_) return;
  atlas_ = std::move(atlas);
  awaited_atlas_.clear();
  set_sprite_name(std::nullopt);
}

void CSprite::RefreshSprite() {
  if (!atlas_ || !sprite_name_ || sprite_name_->empty()) return;
  set_sprite(atlas_->GetSprite(*sprite_name_));
  if (auto_snap_) SetNativeSize();
}

void CSprite::CheckAtlasSprite() {
  // A missing picture counts as the name "", so a sprite with neither picture nor name is left
  // alone.
  if ((sprite() ? sprite()->name() : "") == sprite_name()) return;
  GameUIAgent::MarkEdited(game_object());
  RefreshSprite();
}

void CSprite::set_show_white_source(bool show) {
  // OnPopulateMesh reads this flag, so the mesh must be rebuilt, but only if the value really
  // changed.
  if (std::exchange(show_white_source_, show) != show) SetVerticesDirty();
}

void CSprite::OnRectChanged() {
  Image::OnRectChanged();
  if (on_size_) on_size_(size());
}

void CSprite::OnPopulateMesh(engine::UiMesh& mesh) {
  if (sprite() || show_white_source_) Image::OnPopulateMesh(mesh);
}

}  // namespace tz
