/*
 * Keeps the enabled renderers and watchers listed in the render loop and gives a renderer its own
 * material on request.
 */
#include "engine/render/renderer.h"

#include "engine/object/type_builder.h"
#include "engine/render/mesh.h"
#include "engine/render/render_loop.h"

namespace engine {

ENGINE_TYPE(Renderer, "Engine.Renderer") {
  type.Field<&Renderer::material_>("sharedMaterial");
  type.Field<&Renderer::sorting_order_>("sortingOrder");
}

Handle<Material> Renderer::material() {
  if (material_) own_materials_.MakeOwn(material_);
  return material_;
}

BoundingSphere Renderer::bounds() const {
  const Mesh* const mesh = drawn_mesh();
  return (mesh ? mesh->bounds() : BoundingSphere()).Transformed(transform().local_to_world());
}

// If the original drew with a copy of its own, this renderer makes one too, so that the two do not
// change each other's material.
void Renderer::CopyStateFrom(const Object& original) {
  if (static_cast<const Renderer&>(original).own_materials_.Holds(material_)) material();
}

void Renderer::OnEnable() {
  std::vector<Renderer*>& enabled = RenderLoop::Get().renderers_;
  slot_ = enabled.size();
  enabled.push_back(this);
}

// Constant time: the last renderer takes over the freed slot and its number. With slot 1 of 4
// freed, the one at 3 moves to 1; the last one just overwrites itself.
void Renderer::OnDisable() {
  std::vector<Renderer*>& enabled = RenderLoop::Get().renderers_;
  enabled[slot_] = enabled.back();
  enabled[slot_]->slot_ = slot_;
  enabled.pop_back();
}

ENGINE_TYPE(RenderWatcher, "Engine.RenderWatcher") {}

void RenderWatcher::OnEnable() { RenderLoop::Get().watchers_.push_back(this); }
void RenderWatcher::OnDisable() { std::erase(RenderLoop::Get().watchers_, this); }

}  // namespace engine
