#pragma once

#include <memory>
#include <string>

#include "base/callback.h"
#include "engine/object/handle.h"

namespace engine {
class Camera;
class GameObject;
class RenderTexture;
}  // namespace engine

namespace tz {

class CTexture;
class SpriteUIModel;

// A small stage on which one actor stands before a camera that draws into a widget's texture. The
// camera sees from the actor's feet to 2 units above them. Held by shared_ptr.
class TextureItem : public std::enable_shared_from_this<TextureItem> {
 public:
  explicit TextureItem(int index);

  bool has_stage() const { return root_ && model_root_ && camera_; }  // a scene load takes it

  void CreateCamera(engine::GameObject& parent);  // unless there is one

  // Makes a texture of that size the camera's target and the widget's picture.
  void SetRenderTextureSize(int width, int height);
  // The texture that the slot holds, first replaced if it has another size.
  engine::RenderTexture& CreateRenderTexture(int width, int height);

  // `on_loaded` runs only when the actor's instance arrives after this call.
  void SetModel(engine::Handle<CTexture> widget, const std::string& name, base::Action on_loaded);
  void ModelLoadEnd() { on_loaded_(); }

  void ModelLocalPosition(float x, float y, float z);
  void ModelRotate(float x, float y, float z);
  void ModelScale(float scale);

  // Switches the stage off and lets go of the actor, the texture and the widget.
  void Release();

 private:
  void DestroyModel();

  engine::Handle<engine::GameObject> root_, model_root_;
  engine::Handle<engine::Camera> camera_;
  engine::Handle<engine::RenderTexture> texture_;
  engine::Handle<CTexture> widget_;
  std::shared_ptr<SpriteUIModel> model_;
  base::Action on_loaded_;
};

}  // namespace tz
