#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

// Holds the mesh that the object's MeshRenderer draws.
class MeshFilter : public Component {
  ENGINE_OBJECT(MeshFilter, Component)

 public:
  const Handle<Mesh>& shared_mesh() const { return mesh_; }
  void set_mesh(Handle<Mesh> mesh) { mesh_ = std::move(mesh); }

  // The mesh in use, first replaced by a copy of the filter's own, or by an empty one.
  Mesh& mesh() { return own_meshes_.MakeOwn(mesh_); }

  void CopyStateFrom(const Object& original) override;

 private:
  Handle<Mesh> mesh_;
  OwnCopies<Mesh> own_meshes_;
};

class MeshRenderer : public Renderer {
  ENGINE_OBJECT(MeshRenderer, Renderer)

 public:
  const Mesh* drawn_mesh() const override;

 private:
  mutable Handle<MeshFilter> filter_;
};

// A part of a character's body. It follows its own transform rigidly: skins do not deform.
class SkinnedMeshRenderer : public Renderer {
  ENGINE_OBJECT(SkinnedMeshRenderer, Renderer)

 public:
  const Mesh* drawn_mesh() const override { return mesh_.get(); }

 private:
  Handle<Mesh> mesh_;
};

}  // namespace engine
