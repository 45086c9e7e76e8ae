/*
 * Draws the box only while its flag is set, and drops its handlers on destruction.
 */
#include "ui/core/c_box_collider.h"

#include "engine/object/type_builder.h"

namespace tz {

ENGINE_TYPE(CBoxCollider, "CBoxCollider") {
  type.Field<&Self::show_white_source_, &Self::set_show_white_source>("showWhiteSource");
}

void CBoxCollider::set_show_white_source(bool show) {
  // exchange returns the old value, so setting the same value again rebuilds nothing.
  if (std::exchange(show_white_source_, show) != show) SetVerticesDirty();
}

void CBoxCollider::OnPopulateMesh(engine::UiMesh& mesh) {
  if (show_white_source_) Graphic::OnPopulateMesh(mesh);
}

void CBoxCollider::OnDestroy() {
  Graphic::OnDestroy();
  handlers_ = {};
}

}  // namespace tz
