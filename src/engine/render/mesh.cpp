/*
 * Fills a mesh's geometry and checks what callers hand to the setters against the vertices already
 * there. Positions therefore come first: SetVertices drops the triangles and the other vertex
 * values, which are then set anew. Each change raises the version, and new positions also bring a
 * new bounding sphere.
 */
#include "engine/render/mesh.h"

#include "base/error.h"
#include "engine/object/type_builder.h"

namespace engine {

ENGINE_TYPE(Mesh, "Engine.Mesh") {}

void Mesh::SetVertices(std::span<const Vector3> positions) {
  geometry_.Clear();
  for (const Vector3& position : positions) geometry_.vertices.emplace_back().position = position;
  OnPositionsChanged();
}

void Mesh::SetTriangles(std::span<const int> indices) {
  if (indices.size() % 3 != 0) base::Throw("{} indices make no whole triangles", indices.size());
  // All indices are checked before any is stored, so a throw leaves the old triangles and version
  // in place.
  for (const int index : indices) {
    if (index < 0 || index >= std::ssize(vertices())) {
      base::Throw("a triangle names vertex {}, but there are {}", index, vertices().size());
    }
  }
  geometry_.indices.assign(indices.begin(), indices.end());
  ++version_;
}

template <class Value>
void Mesh::SetPerVertex(Value MeshVertex::*member, std::span<const Value> values,
                        const char* what) {
  if (values.size() != vertices().size()) {
    base::Throw("there are {} {} for {} vertices", values.size(), what, vertices().size());
  }
  for (size_t i = 0; i < values.size(); ++i) geometry_.vertices[i].*member = values[i];
  ++version_;
}

void Mesh::SetUvs(std::span<const Vector2> uvs) {
  SetPerVertex(&MeshVertex::uv, uvs, "texture coordinates");
}

void Mesh::SetNormals(std::span<const Vector3> normals) {
  SetPerVertex(&MeshVertex::normal, normals, "normals");
}

void Mesh::SetColors(std::span<const Color> colors) {
  SetPerVertex(&MeshVertex::color, colors, "colours");
}

void Mesh::RecalculateNormals() {
  auto& [vertices, indices] = geometry_;
  for (MeshVertex& vertex : vertices) vertex.normal = {};
  for (size_t i = 0; i < indices.size(); i += 3) {
    MeshVertex& a = vertices[indices[i]];
    MeshVertex& b = vertices[indices[i + 1]];
    MeshVertex& c = vertices[indices[i + 2]];
    // The product is as long as twice the triangle's area, so large triangles weigh more in the
    // sum. Corners (0,0,0), (0,0,1) and (1,0,0) give (0,1,0).
    const Vector3 facing = Cross(b.position - a.position, c.position - a.position);
    for (MeshVertex* const corner : {&a, &b, &c}) corner->normal += facing;
  }
  for (MeshVertex& vertex : vertices) {
    const float length = Magnitude(vertex.normal);
    // A vertex in no triangle, or one whose triangles cancel out, has no direction to normalize
    // and faces up.
    vertex.normal = length > 0 ? vertex.normal / length : kUp;
  }
  ++version_;
}

void Mesh::SetGeometry(Geometry geometry) {
  geometry_ = std::move(geometry);
  OnPositionsChanged();
}

void Mesh::CopyStateFrom(const Object& original) {
  // The by-value parameter makes the copy. The version goes on from this mesh's own count and does
  // not take the original's.
  SetGeometry(static_cast<const Mesh&>(original).geometry_);
}

void Mesh::OnPositionsChanged() {
  bounds_ = SphereAround(vertices(), [](const MeshVertex& vertex) { return vertex.position; });
  ++version_;
}

}  // namespace engine
