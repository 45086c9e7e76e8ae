#pragma once

#include <optional>

#include "engine/render/renderer.h"

namespace engine {

// A ribbon through a chain of points, turned toward the camera. Its width is in world units, and
// its texture is stretched from the first point (u = 0) to the last.
class LineRenderer : public Renderer {
  ENGINE_OBJECT(LineRenderer, Renderer)

 public:
  static constexpr int kMaxPositions = 65536;

  const std::vector<Vector3>& positions() const { return positions_; }
  int position_count() const { return static_cast<int>(positions_.size()); }
  void set_position_count(int count);  // new points are zero

  // Both throw for an index that is not below the count.
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, Vector3 position);

  float start_width() const { return start_width_; }
  void set_start_width(float width) { start_width_ = width; }

  void AppendGeometry(const Camera& camera, Geometry& geometry) const override;
  BoundingSphere bounds() const override;

 private:
  void CheckIndex(int index) const;
  Vector3 ToWorld(Vector3 position) const;
  float end_width() const { return end_width_.value_or(start_width_); }

  std::vector<Vector3> positions_;
  bool use_world_space_ = true;
  float start_width_ = 1;
  std::optional<float> end_width_;
  Color start_color_ = kWhite;
  Color end_color_ = kWhite;
};

}  // namespace engine
