#pragma once

#include <span>

#include "engine/ui/graphics/mesh_effect.h"

namespace tz {

// Colours a graphic from bottom to top, over the height of its whole mesh.
class Gradient : public engine::MeshEffect {
  ENGINE_OBJECT(Gradient, engine::MeshEffect)

 public:
  // Kept to one byte a channel.
  void set_top_color(engine::Color color);
  void set_bottom_color(engine::Color color);

  void ModifyMesh(engine::UiMesh& mesh) override;

  // Vertices that all lie at one height take the bottom colour.
  void ApplyGradient(std::span<engine::UiVertex> vertices) const;

 private:
  engine::Color top_color_ = engine::kWhite;
  engine::Color bottom_color_ = engine::kBlack;
};

}  // namespace tz
