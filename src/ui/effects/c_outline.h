#pragma once

#include "engine/ui/graphics/shadow.h"

namespace tz {

// An outline drawn around itself again and again, to thicken it. Each pass makes the mesh five
// times as large; the passes stop, with a warning, at the last that fits.
class COutline : public engine::Outline {
  ENGINE_OBJECT(COutline, engine::Outline)

 public:
  void set_passes(int passes);

  void ModifyMesh(engine::UiMesh& mesh) override;

 private:
  int passes_ = 1;
};

}  // namespace tz
