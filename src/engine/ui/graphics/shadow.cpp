/*
 * Puts recoloured, shifted copies of a graphic's triangles into its own mesh. Both effects end in
 * AddCopies, Shadow with one offset and Outline with four, and it expands the mesh, writes the
 * copies and then the original. Setters ask the graphic for a new mesh, so copies start again from
 * fresh geometry.
 */
#include "engine/ui/graphics/shadow.h"

#include <fmt/core.h>

#include "base/process_state.h"
#include "engine/device/console.h"
#include "engine/object/type_builder.h"

namespace engine {
namespace {

struct Scratch {
  std::vector<UiVertex> original;
  std::vector<UiVertex> result;
};

}  // namespace

ENGINE_TYPE(Shadow, "Engine.Shadow") {
  type.Field<&Self::effect_color_, &Self::set_effect_color>("effectColor");
  type.Field<&Self::effect_distance_, &Self::set_effect_distance>("effectDistance");
  type.Field<&Self::use_graphic_alpha_, &Self::set_use_graphic_alpha>("useGraphicAlpha");
}

ENGINE_TYPE(Outline, "Engine.Outline") {}

void Shadow::set_effect_color(Color color) {
  if (std::exchange(effect_color_, color) != color) SetGraphicDirty();
}

void Shadow::set_effect_distance(Vector2 distance) {
  if (std::exchange(effect_distance_, distance) != distance) SetGraphicDirty();
}

void Shadow::set_use_graphic_alpha(bool use) {
  if (std::exchange(use_graphic_alpha_, use) != use) SetGraphicDirty();
}

void Shadow::ModifyMesh(UiMesh& mesh) { AddCopies(mesh, {&effect_distance_, 1}); }

bool Shadow::AddCopies(UiMesh& mesh, std::span<const Vector2> offsets) const {
  // The stream takes a vertex for each index, so a quad's 6 indices become 12 vertices with a
  // shadow and 30 with an outline.
  if (mesh.indices().size() * (offsets.size() + 1) > UiMesh::kMaxVertices) {
    Console::Warning(fmt::format("the {} of \"{}\" stops short of passing {} vertices",
                                 type().name(), name(), UiMesh::kMaxVertices));
    return false;
  }

  auto& [original, result] = base::ProcessState<Scratch>::Get();
  mesh.GetTriangleStream(original);
  // The scratch buffer can still hold the vertices of an earlier call.
  result.clear();
  const Color32 color = Color32::From(effect_color_);
  for (const Vector2& offset : offsets) {
    for (const UiVertex& vertex : original) {
      UiVertex copy{vertex.position + Vector3(offset, 0), color, vertex.uv};
      // The alphas multiply as int, so the product cannot overflow a byte before the division: 128
      // and 128 give 64.
      if (use_graphic_alpha_) copy.color.a = static_cast<uint8_t>(color.a * vertex.color.a / 255);
      result.push_back(copy);
    }
  }
  // The original goes last, so that it is drawn over its copies.
  result.insert(result.end(), original.begin(), original.end());
  mesh.SetTriangleStream(result);
  return true;
}

bool Outline::AddOutline(UiMesh& mesh) const {
  const Vector2 d = effect_distance();
  const Vector2 offsets[] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
  return AddCopies(mesh, offsets);
}

}  // namespace engine
