/*
 * Replaces the mesh's vertex colours with a blend between two colours, by height.
 */
#include "ui/effects/gradient.h"

#include "engine/object/type_builder.h"

namespace tz {

using engine::Color32;

ENGINE_TYPE(Gradient, "Gradient") {
  type.Field<&Gradient::top_color_, &Gradient::set_top_color>("TopColor", "_topColor");
  type.Field<&Gradient::bottom_color_, &Gradient::set_bottom_color>("BottomColor", "_bottomColor");
}

void Gradient::set_top_color(engine::Color color) {
  // The trip through Color32 rounds the colour to the steps a vertex can hold.
  top_color_ = Color32::From(color).ToColor();
  SetGraphicDirty();
}

void Gradient::set_bottom_color(engine::Color color) {
  bottom_color_ = Color32::From(color).ToColor();
  SetGraphicDirty();
}

void Gradient::ModifyMesh(engine::UiMesh& mesh) {
  if (active_and_enabled()) ApplyGradient(mesh.vertices());
}

void Gradient::ApplyGradient(std::span<engine::UiVertex> vertices) const {
  if (vertices.empty()) return;
  float bottom = vertices.front().position.y;
  float top = bottom;
  for (const engine::UiVertex& vertex : vertices) {
    // fmin and fmax pass over a NaN, so one such vertex does not spoil the range.
    bottom = std::fmin(bottom, vertex.position.y);
    top = std::fmax(top, vertex.position.y);
  }
  for (engine::UiVertex& vertex : vertices) {
    // In a mesh from -10 to 30, a vertex at 0 gets 10 / 40 = 0.25, a quarter of the way to the top
    // colour. The check avoids dividing by zero on a flat mesh.
    const float height = top > bottom ? (vertex.position.y - bottom) / (top - bottom) : 0;
    vertex.color = Color32::From(engine::Lerp(bottom_color_, top_color_, height));
  }
}

}  // namespace tz
