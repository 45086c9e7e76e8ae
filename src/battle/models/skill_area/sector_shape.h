#pragma once

#include <array>
#include <span>

#include "engine/math/vector.h"

namespace engine {
class Mesh;
class Transform;
}  // namespace engine

namespace tz {

// A fan on the ground, cut back by obstacle cells. Each update moves it part of the way to its new
// outline, so that a change of the cut spreads over some frames.
class SectorShape {
 public:
  // `obstacles` are the low corners of unit squares: the scene's x and z in thousandths, as x and
  // y. The fan opens `degrees` about the forward of `owner`.
  void Update(const engine::Transform& owner, float radius, float degrees,
              std::span<const engine::Vector3> obstacles);
  void Fill(engine::Mesh& mesh, float radius) const;

 private:
  static constexpr int kSlices = 20;
  static constexpr int kVertices = kSlices + 2;

  std::array<engine::Vector3, kVertices> vertices_;  // in the owner's space, the centre first
  bool drawn_ = false;
};

}  // namespace tz
