#pragma once

#include <cstdint>

#include "base/event.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/ui_mesh.h"
#include "engine/ui/ui_component.h"

namespace engine {

class Camera;
class Canvas;
class DrawList;

// Something that a canvas draws and the pointer can hit; by itself, a rectangle in its colour.
// Changes only mark it dirty: its mesh is built once, late in the frame.
class Graphic : public UiComponent {
  ENGINE_OBJECT(Graphic, UiComponent)

 public:
  Color color() const { return color_; }
  void set_color(Color color);

  // Multiplied into the finished mesh. Controls show their state with it.
  Color tint() const { return tint_; }
  void set_tint(Color tint);

  // Empty means the default look.
  const Handle<Material>& material() const { return material_; }
  void set_material(Handle<Material> material);

  bool raycast_target() const { return raycast_target_; }
  void set_raycast_target(bool target) { raycast_target_ = target; }

  // The nearest enabled one, on the object or above it.
  Handle<Canvas> canvas() const;

  // The product of the canvas groups' alphas. Current while the graphic is enabled.
  float inherited_alpha() const { return inherited_alpha_; }

  // Empty draws plain white.
  virtual Handle<Texture> main_texture() const;

  // What to draw with, given material(). Either may be empty.
  virtual Handle<Material> GetModifiedMaterial(const Handle<Material>& base) { return base; }

  // Asked only for a point inside the rectangle. The camera is empty on an overlay canvas.
  virtual bool IsRaycastLocationValid(Vector2 /*screen_point*/, const Handle<Camera>& /*camera*/) {
    return true;
  }

  // Gives the rectangle the size of the picture, when there is one.
  virtual void SetNativeSize() {}

  // These do nothing while the graphic is not enabled; enabling marks it all dirty.
  void SetVerticesDirty();
  void SetMaterialDirty();  // the material or the main texture
  void SetLayoutDirty();
  void SetAllDirty();

  // Raised by every SetVerticesDirty.
  base::Event<>& vertices_dirtied() { return vertices_dirtied_; }

  // Builds the mesh now, with its effects.
  void UpdateGeometry();
  const UiMesh& mesh() const { return mesh_; }

 protected:
  Graphic() = default;

  // Fills the empty mesh. May move or change other objects.
  virtual void OnPopulateMesh(UiMesh& mesh);

  // For a mesh made to suit the screen's pixels.
  virtual void OnCanvasScaleChanged() {}

  // Collapses the anchors, so that the size no longer follows the parent's.
  void SetFixedSize(Vector2 size);

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void OnTransformMoved() override;
  void OnRectChanged() override;
  void OnCanvasGroupChanged() override;

 private:
  friend class Canvas;
  friend class CanvasSystem;
  friend class DrawList;

  enum Dirt : uint8_t { kMesh = 1, kMaterial = 2, kPlacement = 4 };

  void MarkDirty(Dirt dirt);
  void Rebuild();
  void LeaveDrawList();

  Color color_ = kWhite;
  Handle<Material> material_;
  bool raycast_target_ = true;

  Color tint_ = kWhite;
  float inherited_alpha_ = 1;
  base::Event<> vertices_dirtied_;
  uint8_t dirt_ = 0;  // queued while not 0
  bool building_ = false;

  // What the last rebuild made.
  UiMesh mesh_;
  Handle<Texture> drawn_texture_;
  Handle<Material> drawn_material_;

  // Its place in the output, and the room it asks for there.
  DrawList* draw_list_ = nullptr;
  size_t slot_ = 0;
  size_t vertex_room_ = 0;
  size_t index_room_ = 0;
};

}  // namespace engine
