/*
 * Turns an effect's change into a mesh rebuild of the graphic on its object.
 */
#include "engine/ui/graphics/mesh_effect.h"

#include "engine/object/type_builder.h"

namespace engine {

ENGINE_TYPE(MeshEffect, "Engine.MeshEffect") {}

void MeshEffect::SetGraphicDirty() {
  if (const Handle<Graphic> target = graphic()) target->SetVerticesDirty();
}

}  // namespace engine
