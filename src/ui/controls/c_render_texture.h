#pragma once

#include "engine/render/camera.h"
#include "engine/ui/graphics/raw_image.h"
#include "ui/core/handlers.h"

namespace tz {

// Shows the scene object "Pre_512001" through a camera of its own, and turns it when dragged.
class CRenderTexture : public engine::RawImage {
  ENGINE_OBJECT(CRenderTexture, engine::RawImage)

 public:
  static engine::RenderTexture& CreateRenderTexture(int width, int height);

  // One that a disabled widget has given back, still inactive, or else a new one.
  static engine::Camera& CreateRenderCamera();

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void PlaceTarget();
  void Turn(const engine::PointerEvent& event);

  engine::Handle<engine::GameObject> target_;
  bool interactable_ = false;  // for the scripts' own use
  engine::Handle<engine::Camera> camera_;
};

}  // namespace tz
