#pragma once

#include <span>

#include "engine/ui/graphics/mesh_effect.h"

namespace engine {

// Draws a shifted copy of a graphic behind it, in one colour.
class Shadow : public MeshEffect {
  ENGINE_OBJECT(Shadow, MeshEffect)

 public:
  Color effect_color() const { return effect_color_; }
  void set_effect_color(Color color);
  Vector2 effect_distance() const { return effect_distance_; }
  void set_effect_distance(Vector2 distance);

  // Whether the copy fades with the graphic's colour.
  bool use_graphic_alpha() const { return use_graphic_alpha_; }
  void set_use_graphic_alpha(bool use);

  void ModifyMesh(UiMesh& mesh) override;

 protected:
  // Makes the mesh a triangle stream: a copy for each offset, then the original. When that would
  // not fit a mesh it warns, changes nothing and answers false.
  bool AddCopies(UiMesh& mesh, std::span<const Vector2> offsets) const;

 private:
  Color effect_color_{0, 0, 0, 0.5f};
  Vector2 effect_distance_{1, -1};
  bool use_graphic_alpha_ = true;
};

// Surrounds a graphic with four shadows, one along each diagonal.
class Outline : public Shadow {
  ENGINE_OBJECT(Outline, Shadow)

 public:
  void ModifyMesh(UiMesh& mesh) override { AddOutline(mesh); }

 protected:
  bool AddOutline(UiMesh& mesh) const;  // answers as AddCopies does
};

}  // namespace engine
