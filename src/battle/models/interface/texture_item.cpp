/*
 * Builds a stage with a model root and a camera, puts an actor on it and draws it into a render
 * texture that a widget shows. SetModel comes before SetRenderTextureSize, which hands the texture
 * to the widget stored there. Release lets go of both but keeps the stage, so that the slot can
 * take another actor.
 */
#include "battle/models/interface/texture_item.h"

#include <utility>

#include "assets/scene/layer_manager.h"
#include "battle/models/interface/sprite_ui_model.h"
#include "engine/render/camera.h"
#include "ui/controls/c_texture.h"

namespace tz {
namespace {

using engine::GameObject;
using engine::RenderTexture;

constexpr float kSlotSpacing = 10;

GameObject& CreateChild(GameObject& parent, std::string name) {
  GameObject& child = GameObject::Create(std::move(name));
  child.transform().SetParent(parent.transform(), /*keep_world_pose=*/false);
  return child;
}

}  // namespace

TextureItem::TextureItem(int index) {
  LayerManager::Instance().UIModelRoot();  // throws before anything is made when it cannot be
  root_ = GameObject::Create("renderTex_" + std::to_string(index));
  // Stages stand in a row so that their actors do not overlap: index 3 goes to x = 30.
  root_->transform().set_position({kSlotSpacing * static_cast<float>(index), 0, 0});
  root_->transform().SetParent(LayerManager::Instance().TextureRenderRoot().transform());
  model_root_ = CreateChild(*root_, "model");
  CreateCamera(*root_);
}

void TextureItem::CreateCamera(GameObject& parent) {
  if (camera_) return;
  GameObject& holder = CreateChild(parent, "camera");
  holder.transform().set_local_position({0, 1, -2});
  camera_ = holder.AddComponent<engine::Camera>();
  camera_->set_clear_flags(engine::CameraClearFlags::SolidColor);
  camera_->set_background_color(engine::kClear);
  camera_->set_orthographic(true);
  // Size 1 is half the height of the view, so from y = 1 the camera covers y from 0 to 2.
  camera_->set_orthographic_size(1);
  camera_->set_near_clip_plane(-10);
  camera_->set_far_clip_plane(10);
  camera_->set_depth(1);
  // Its actor stands on the interface models' layer; the battle scene around it stays out.
  camera_->set_culling_mask(1 << LayerManager::Instance().UIModelRoot().layer());
  camera_->set_enabled(false);  // without a target it would wipe the screen
}

void TextureItem::SetRenderTextureSize(int width, int height) {
  if (!camera_) return;
  camera_->set_target_texture(CreateRenderTexture(width, height));
  camera_->set_enabled(true);
  if (widget_) widget_->set_texture(texture_);
}

RenderTexture& TextureItem::CreateRenderTexture(int width, int height) {
  // An equal size keeps the texture, so asking twice for 256 by 256 takes only one.
  if (texture_ && texture_->width() == width && texture_->height() == height) return *texture_;
  RenderTexture& texture = RenderTexture::GetTemporary(width, height);
  texture.set_filter_mode(engine::FilterMode::Bilinear);
  texture.set_wrap_mode(engine::TextureWrapMode::Clamp);
  // The new texture is taken before the old one goes back; on the first call the old handle is
  // null.
  RenderTexture::ReleaseTemporary(std::exchange(texture_, texture));
  return texture;
}

void TextureItem::SetModel(engine::Handle<CTexture> widget, const std::string& name,
                           base::Action on_loaded) {
  DestroyModel();
  // Needed for a slot in its second use, since Release switched the root off.
  root_->SetActive(true);
  widget_ = std::move(widget);
  on_loaded_ = std::move(on_loaded);
  model_ = SpriteUIModel::Create(nullptr, name, 1, model_root_->transform());
  // The item owns the model and the model holds this callback, so a shared_ptr captured here could
  // keep both alive for ever. With the weak one the callback does nothing once the item is gone.
  model_->SetLoadEndCallBack([weak = weak_from_this()] {
    if (const auto item = weak.lock()) item->ModelLoadEnd();
  });
}

void TextureItem::ModelLocalPosition(float x, float y, float z) {
  if (model_) model_->ModelLocalPosition(x, y, z);
}

void TextureItem::ModelRotate(float x, float y, float z) {
  if (model_) model_->ModelRotate(x, y, z);
}

void TextureItem::ModelScale(float scale) {
  if (model_) model_->ModelScale(scale);
}

void TextureItem::DestroyModel() {
  // The member is emptied before Destroy runs, so a second call finds nothing to destroy.
  if (const auto model = std::exchange(model_, nullptr)) model->Destroy();
}

void TextureItem::Release() {
  // The handles are tested because a scene load may have taken the stage.
  if (root_) root_->SetActive(false);
  DestroyModel();
  if (camera_) {
    // Disabled before its target goes, since without one it would draw on the screen.
    camera_->set_enabled(false);
    camera_->set_target_texture(nullptr);
  }
  RenderTexture::ReleaseTemporary(std::exchange(texture_, nullptr));
  if (const auto widget = std::exchange(widget_, nullptr)) widget->set_texture(nullptr);
}

}  // namespace tz
