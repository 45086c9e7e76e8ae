#pragma once

#include "engine/render/geometry.h"
#include "engine/render/material.h"
#include "engine/render/own_copies.h"

namespace engine {

class Camera;
class Mesh;

// Shows its object to the cameras while it is enabled and has a material.
class Renderer : public Component {
  ENGINE_OBJECT(Renderer, Component)

 public:
  // The material in use, whoever else uses it.
  const Handle<Material>& shared_material() const { return material_; }
  void set_material(Handle<Material> material) { material_ = std::move(material); }

  // The material in use, first replaced by a copy of the renderer's own. Empty when there is none.
  Handle<Material> material();

  // Overrides of the material's properties. Both directions copy.
  const PropertyBlock& property_block() const { return block_; }
  void GetPropertyBlock(PropertyBlock& into) const { into = block_; }
  void SetPropertyBlock(const PropertyBlock& block) { block_ = block; }
  void ClearPropertyBlock() { block_.Clear(); }
  PropertyBlock& EditPropertyBlock() { return block_; }

  // Among see-through things, canvases included, a higher order is drawn later.
  int sorting_order() const { return sorting_order_; }
  void set_sorting_order(int order) { sorting_order_ = order; }

  // What is drawn: a mesh placed by the transform, or else world-space triangles made to face the
  // camera, which are appended to `geometry`.
  virtual const Mesh* drawn_mesh() const { return nullptr; }
  virtual void AppendGeometry(const Camera& /*camera*/, Geometry& /*geometry*/) const {}
  virtual BoundingSphere bounds() const;  // in world space

  void CopyStateFrom(const Object& original) override;

 protected:
  Renderer() = default;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Handle<Material> material_;
  OwnCopies<Material> own_materials_;
  PropertyBlock block_;
  int sorting_order_ = 0;
  size_t slot_ = 0;  // in the render loop's list, while enabled
};

// A component that hears when a camera is about to draw its object's renderer, headless too.
// Overrides of OnEnable and OnDisable must call these.
class RenderWatcher : public Component {
  ENGINE_OBJECT(RenderWatcher, Component)

 protected:
  RenderWatcher() = default;

  // May render other cameras, which in turn tell the watchers they see.
  virtual void OnWillRenderObject(Camera& camera) = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderLoop;
};

}  // namespace engine
