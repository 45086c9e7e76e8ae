#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

// A colour of one byte a channel.
struct Color32 {
  static Color32 From(Color color);  // to the nearest step, clamped
  Color ToColor() const { return Color(r, g, b, a) * (1.0f / 255); }

  Color32 operator*(Color32 other) const;
  bool operator==(const Color32&) const = default;

  uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct UiVertex {
  Vector3 position;
  Color32 color;
  Vector2 uv;
};

// The triangles of one graphic, in its local space. What would take it past kMaxVertices is left
// out.
class UiMesh {
 public:
  static constexpr size_t kMaxVertices = 65000;

  void Clear();

  // Corners go bottom left, top left, top right, bottom right.
  void AddQuad(const std::array<UiVertex, 4>& corners);
  void AddQuad(Rect area, Color32 color, Rect uv = {0, 0, 1, 1});
  void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);

  // A stream has three vertices of its own for each triangle. Both replace what was there.
  void GetTriangleStream(std::vector<UiVertex>& stream) const;
  void SetTriangleStream(std::span<const UiVertex> stream);

  std::span<UiVertex> vertices() { return vertices_; }
  std::span<const UiVertex> vertices() const { return vertices_; }
  std::span<const uint16_t> indices() const { return indices_; }

 private:
  void Add(std::span<const UiVertex> vertices, std::initializer_list<int> order);

  std::vector<UiVertex> vertices_;
  std::vector<uint16_t> indices_;
};

}  // namespace engine
