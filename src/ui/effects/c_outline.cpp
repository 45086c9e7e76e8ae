/*
 * Repeats the engine's outline over its own result, once for each pass.
 */
#include "ui/effects/c_outline.h"

#include "engine/object/type_builder.h"

namespace tz {

ENGINE_TYPE(COutline, "COutline") {
  type.Field<&COutline::passes_, &COutline::set_passes>("pxNum");
}

void COutline::set_passes(int passes) {
  // An unchanged count causes no redraw.
  if (std::exchange(passes_, passes) != passes) SetGraphicDirty();
}

void COutline::ModifyMesh(engine::UiMesh& mesh) {
  if (!active_and_enabled() || mesh.indices().empty()) return;
  // Zero or fewer passes leave the mesh as it was.
  for (int pass = 0; pass < passes_; ++pass) {
    if (!AddOutline(mesh)) return;
  }
}

}  // namespace tz
