#pragma once

#include "engine/ui/graphics/graphic.h"

namespace tz {

// Hosts a particle or model effect in a screen. It draws nothing itself: it keeps the renderers
// below it just above its canvas, and shrinks them once on a screen narrower than the design.
class CEffect : public engine::Graphic {
  ENGINE_OBJECT(CEffect, engine::Graphic)

 public:
  // As graphics, the particle systems below are clipped and ordered like any widget.
  bool as_particle_graphic() const { return as_particle_graphic_; }
  void Show(bool as_particle_graphic);

  void CopyStateFrom(const engine::Object& original) override;

 protected:
  void Start() override;
  void Update() override;
  void OnPopulateMesh(engine::UiMesh& /*mesh*/) override {}

 private:
  bool as_particle_graphic_ = false;
  int canvas_order_ = -1;  // the one last followed
  bool fitted_to_screen_ = false;
};

}  // namespace tz
