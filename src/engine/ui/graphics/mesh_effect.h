#pragma once

#include "engine/ui/graphics/graphic.h"

namespace engine {

// Alters the mesh of the graphic on its object, each time that is built. Enabled effects apply in
// the order of the components.
class MeshEffect : public UiComponent {
  ENGINE_OBJECT(MeshEffect, UiComponent)

 public:
  virtual void ModifyMesh(UiMesh& mesh) = 0;

  Handle<Graphic> graphic() const { return GetComponent<Graphic>(); }

 protected:
  // Has the graphic's mesh built again, when there is a graphic.
  void SetGraphicDirty();

  void OnEnable() override { SetGraphicDirty(); }
  void OnDisable() override { SetGraphicDirty(); }
};

}  // namespace engine
