#pragma once

#include <span>

#include "engine/object/object.h"
#include "engine/render/geometry.h"

namespace engine {

// A shape that renderers share. Refilling it with no more than it held allocates nothing.
class Mesh : public Object {
  ENGINE_OBJECT(Mesh, Object)

 public:
  const std::vector<MeshVertex>& vertices() const { return geometry_.vertices; }
  const std::vector<uint32_t>& triangles() const { return geometry_.indices; }
  const Geometry& geometry() const { return geometry_; }
  const BoundingSphere& bounds() const { return bounds_; }
  uint32_t version() const { return version_; }  // rises with every change

  void Clear() { SetVertices({}); }

  // Starts the mesh anew: white vertices that face up, and no triangles.
  void SetVertices(std::span<const Vector3> positions);

  // These throw unless they fit the vertices: three indices a triangle, or one value a vertex.
  void SetTriangles(std::span<const int> indices);
  void SetUvs(std::span<const Vector2> uvs);
  void SetNormals(std::span<const Vector3> normals);
  void SetColors(std::span<const Color> colors);

  // Each vertex faces as the triangles around it do.
  void RecalculateNormals();

  void SetGeometry(Geometry geometry);
  void CopyStateFrom(const Object& original) override;

 private:
  template <class Value>
  void SetPerVertex(Value MeshVertex::*member, std::span<const Value> values, const char* what);
  void OnPositionsChanged();

  Geometry geometry_;
  BoundingSphere bounds_;
  uint32_t version_ = 1;
};

}  // namespace engine
