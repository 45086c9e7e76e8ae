/*
 * Builds indexed triangle lists for UI graphics. Quads, triangles and whole streams go through
 * Add, which appends vertices and turns shape-relative indices into mesh-wide ones.
 * GetTriangleStream undoes the sharing of vertices, and SetTriangleStream takes such a list back
 * without merging equal vertices.
 */
#include "engine/ui/graphics/ui_mesh.h"

#include "base/numbers.h"

namespace engine {

Color32 Color32::From(Color color) {
  const auto byte = [](float channel) { return base::ToInt<uint8_t>(channel * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color32 Color32::operator*(Color32 other) const {
  // Adding 127 rounds the integer division to the nearest step, and 255 leaves the other factor as
  // it was: 128 * 128 gives 16511 / 255 = 64.
  const auto times = [](int x, int y) { return static_cast<uint8_t>((x * y + 127) / 255); };
  return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
}

void UiMesh::Clear() {
  vertices_.clear();
  indices_.clear();
}

void UiMesh::Add(std::span<const UiVertex> vertices, std::initializer_list<int> order) {
  const size_t first = vertices_.size();
  // A shape goes in whole or not at all, so no index lacks its vertex. The limit also keeps each
  // index within 16 bits.
  if (first + vertices.size() > kMaxVertices) return;
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  // With four vertices already there, a quad's order becomes 4, 5, 6, 6, 7, 4.
  for (const int index : order) indices_.push_back(static_cast<uint16_t>(first + index));
}

void UiMesh::AddQuad(const std::array<UiVertex, 4>& corners) { Add(corners, {0, 1, 2, 2, 3, 0}); }

void UiMesh::AddQuad(Rect area, Color32 color, Rect uv) {
  AddQuad({UiVertex{{area.x, area.y, 0}, color, uv.min()},
           UiVertex{{area.x, area.y_max(), 0}, color, {uv.x, uv.y_max()}},
           UiVertex{{area.max(), 0}, color, uv.max()},
           UiVertex{{area.x_max(), area.y, 0}, color, {uv.x_max(), uv.y}}});
}

void UiMesh::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
  Add(std::array{a, b, c}, {0, 1, 2});
}

void UiMesh::GetTriangleStream(std::vector<UiVertex>& stream) const {
  stream.clear();
  for (const uint16_t index : indices_) stream.push_back(vertices_[index]);
}

void UiMesh::SetTriangleStream(std::span<const UiVertex> stream) {
  Clear();
  // One or two vertices left at the end are dropped: seven make two triangles.
  for (size_t i = 0; i + 2 < stream.size(); i += 3) Add(stream.subspan(i, 3), {0, 1, 2});
}

}  // namespace engine
