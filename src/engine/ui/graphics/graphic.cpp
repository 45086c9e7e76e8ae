/*
 * Setters and scene callbacks record what changed as bits in dirt_, and the first bit queues the
 * graphic with CanvasSystem. Rebuild later takes the bits, renews the drawn material and texture,
 * and either builds the mesh or just patches the draw list. A new parent instead takes the graphic
 * out of its draw list and invalidates the canvas there. Dirt is accepted only while the graphic
 * is enabled, which is why OnEnable marks everything.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/device/console.h"
#include "engine/object/type_builder.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/graphics/mesh_effect.h"
#include "engine/ui/layout/layout.h"

namespace engine {

ENGINE_TYPE(Graphic, "Engine.Graphic") {
  type.Field<&Self::color_, &Self::set_color>("color");
  type.Field<&Self::material_, &Self::set_material>("material");
  type.Field<&Self::raycast_target_>("raycastTarget");
}

void Graphic::set_color(Color color) {
  if (std::exchange(color_, color) != color) SetVerticesDirty();
}

void Graphic::set_tint(Color tint) {
  // Tint needs no new mesh: the finished one is patched again, and vertices_dirtied is not raised.
  if (std::exchange(tint_, tint) != tint) MarkDirty(kPlacement);
}

void Graphic::set_material(Handle<Material> material) {
  if (std::exchange(material_, material) != material) SetMaterialDirty();
}

Handle<Canvas> Graphic::canvas() const { return Canvas::Nearest(&transform()); }

Handle<Texture> Graphic::main_texture() const {
  return material_ ? material_->main_texture() : nullptr;
}

void Graphic::SetVerticesDirty() {
  if (!active_and_enabled()) return;
  MarkDirty(kMesh);
  vertices_dirtied_();
}

void Graphic::SetMaterialDirty() { MarkDirty(kMaterial); }

void Graphic::SetLayoutDirty() {
  if (active_and_enabled()) Layout::MarkDirty(transform());
}

void Graphic::SetAllDirty() {
  SetLayoutDirty();
  SetMaterialDirty();
  SetVerticesDirty();
}

void Graphic::MarkDirty(Dirt dirt) {
  if (!active_and_enabled()) return;
  // Queues once per rebuild: a new colour and then a new tint take dirt_ from 0 to 1 to 5, with a
  // single Enqueue.
  if (dirt_ == 0) CanvasSystem::Get().Enqueue(*this);
  dirt_ |= dirt;
}

void Graphic::UpdateGeometry() {
  // A call that comes back here from OnPopulateMesh or an effect returns at once, or it would
  // clear the mesh being filled.
  if (std::exchange(building_, true)) return;
  mesh_.Clear();
  Guarded([this] {
    const Rect rect = rect_transform().rect();
    if (rect.width >= 0 && rect.height >= 0) OnPopulateMesh(mesh_);
    const std::vector<Component*>& components = game_object().components();
    // The index and the size read anew at each step keep the loop valid if an effect changes the
    // component list.
    for (size_t i = 0; i < components.size(); ++i) {
      auto* const effect = dynamic_cast<MeshEffect*>(components[i]);
      if (effect && effect->active_and_enabled()) effect->ModifyMesh(mesh_);
    }
  });
  building_ = false;
  if (draw_list_) draw_list_->Patch(*this);
}

void Graphic::Rebuild() {
  // Taken before the work, so that a change made during the build queues the graphic again instead
  // of being wiped out afterwards.
  const uint8_t dirt = std::exchange(dirt_, 0);
  if (!active_and_enabled()) return;
  if (dirt & kMaterial) {
    drawn_material_ = GetModifiedMaterial(material_);
    drawn_texture_ = main_texture();
  }
  if (dirt & kMesh) {
    UpdateGeometry();
  } else if (draw_list_) {
    draw_list_->Patch(*this);
  }
}

void Graphic::OnPopulateMesh(UiMesh& mesh) {
  mesh.AddQuad(rect_transform().rect(), Color32::From(color_));
}

void Graphic::SetFixedSize(Vector2 size) {
  RectTransform& own = rect_transform();
  own.set_anchor_max(own.anchor_min());
  own.set_size_delta(size);
}

void Graphic::LeaveDrawList() {
  // The member is emptied before Invalidate runs, so code reached from there finds the graphic
  // already out of the list.
  if (draw_list_) std::exchange(draw_list_, nullptr)->Invalidate();
}

void Graphic::OnEnable() {
  Canvas::InvalidateAt(transform());
  OnCanvasGroupChanged();
  SetAllDirty();
}

void Graphic::OnDisable() {
  LeaveDrawList();
  // Called directly, because SetLayoutDirty does nothing for a graphic that is not enabled.
  Layout::MarkDirty(transform());
}

void Graphic::OnParentChanged() {
  if (!active_and_enabled()) return;
  LeaveDrawList();
  Canvas::InvalidateAt(transform());
  OnCanvasGroupChanged();
  OnCanvasScaleChanged();
}

void Graphic::OnTransformMoved() {
  if (!active_and_enabled()) return;
  CanvasSystem::Get().NoteMove();
  MarkDirty(kPlacement);
}

void Graphic::OnRectChanged() {
  OnTransformMoved();
  SetVerticesDirty();
}

void Graphic::OnCanvasGroupChanged() {
  if (!active_and_enabled()) return;
  const float alpha = CanvasGroup::EffectAt(transform()).alpha;
  if (std::exchange(inherited_alpha_, alpha) != alpha) MarkDirty(kPlacement);
}

}  // namespace engine
