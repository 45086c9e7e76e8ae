/*
 * Finds the mesh that a renderer draws, and keeps a copied filter from sharing its original's
 * private mesh.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/object/type_builder.h"

namespace engine {

ENGINE_TYPE(MeshFilter, "Engine.MeshFilter") { type.Field<&MeshFilter::mesh_>("sharedMesh"); }

void MeshFilter::CopyStateFrom(const Object& original) {
  // A private mesh is destroyed with the filter that made it, so a copy whose mesh_ names it needs
  // its own.
  if (static_cast<const MeshFilter&>(original).own_meshes_.Holds(mesh_)) mesh();
}

ENGINE_TYPE(MeshRenderer, "Engine.MeshRenderer") {}

const Mesh* MeshRenderer::drawn_mesh() const {
  if (!filter_) filter_ = GetComponent<MeshFilter>();
  return filter_ ? filter_->shared_mesh().get() : nullptr;
}

ENGINE_TYPE(SkinnedMeshRenderer, "Engine.SkinnedMeshRenderer") {
  type.Field<&SkinnedMeshRenderer::mesh_>("sharedMesh");
}

}  // namespace engine
