// The files that textures, materials, meshes and animator controllers are made from.

#include <fmt/core.h>

#include "engine/assets/asset_kind.h"
#include "engine/object/field_list.h"
#include "engine/render/animation/animator_controller.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_shapes.h"

namespace engine {
namespace {

Picture DecodePng(std::string bytes) { return Picture::Decode(bytes); }
Object& MakeTexture(Picture picture) { return New<Texture2D>(std::move(picture)); }

// Creates the material from its shader first, because the shader decides which other members are
// allowed and how their values are read.
Object& ReadMaterial(const JsonValue& json) {
  const JsonValue shader = json["shader"];
  const std::string shader_name = shader.As<std::string>();
  Material& material = *shader.Checked([&] { return &New<Material>(shader_name); });
  for (const auto& [name, value] : json.Members()) {
    if (name == "shader" || name == "name") continue;
    const Shader::Property* const property = material.shader().FindProperty(name);
    // The lines below use `property` without a check, so they count on Fail not to return.
    if (!property) value.Fail(fmt::format("the shader \"{}\" has no such property", shader_name));
    using enum Shader::Property::Kind;
    // The property's kind picks the type that the JSON value is read as: a number, a colour or a
    // texture handle.
    if (property->kind == kFloat) material.SetFloat(name, value.As<float>());
    if (property->kind == kColor) material.SetColor(name, value.As<Color>());
    if (property->kind == kTexture) material.SetTexture(name, value.As<Handle<Texture>>());
  }
  return material;
}

// Hands a list to one of the mesh's setters. False when the list is not there.
template <class Item>
bool ReadList(const JsonValue& json, std::string_view member, Mesh& mesh,
              void (Mesh::*set)(std::span<const Item>)) {
  const std::optional<JsonValue> list = json.Find(member);
  if (!list) return false;
  const auto items = list->As<std::vector<Item>>();
  list->Checked([&] { (mesh.*set)(items); });
  return true;
}

Object& ReadMesh(const JsonValue& json) {
  Mesh& mesh = New<Mesh>();
  // A mesh is either a named shape or explicit lists. Each form allows its own members, so a file
  // that mixes "shape" with "vertices" is refused.
  if (const std::optional<JsonValue> shape = json.Find("shape")) {
    json.AllowOnly({"name", "shape", "size", "center"});
    // Without "size" and "center", the shape has size 1 along each axis and sits at the origin.
    mesh.SetGeometry(MakeShape(shape->As<MeshShape>(), json.Get("size", Vector3(1, 1, 1)),
                               json.Get("center", Vector3())));
    // No vertices means that MakeShape had nothing for this value.
    if (mesh.vertices().empty()) shape->Fail("there is no such shape");
    return mesh;
  }

  json.AllowOnly({"name", "vertices", "triangles", "uv", "normals", "colors"});
  mesh.SetVertices(json["vertices"].As<std::vector<Vector3>>());
  if (!ReadList(json, "triangles", mesh, &Mesh::SetTriangles)) json.Fail("there are no triangles");
  ReadList(json, "uv", mesh, &Mesh::SetUvs);
  ReadList(json, "colors", mesh, &Mesh::SetColors);
  // Normals come last because computing them takes the vertices and triangles set above. Of the
  // lists, "uv", "colors" and "normals" may be missing.
  if (!ReadList(json, "normals", mesh, &Mesh::SetNormals)) mesh.RecalculateNormals();
  return mesh;
}

Object& ReadAnimatorController(const JsonValue& json) {
  json.AllowOnly({"name", "layers"});
  const JsonValue list = json["layers"];
  auto layers = list.As<std::vector<AnimatorLayer>>();
  // The constructor throws for bad lengths, key orders and default states, so it runs inside
  // Checked on the list they came from.
  return *list.Checked([&] { return &New<AnimatorController>(std::move(layers)); });
}

// A PNG passes through two functions, with a Picture between decoding and making the texture. The
// JSON kinds below have one reader that returns the finished object, and name its type.
const AssetKind kPng(".png", &DecodePng, &MakeTexture);
const AssetKind kMaterial(".material.json", &ReadMaterial, &Material::StaticType());
const AssetKind kMesh(".mesh.json", &ReadMesh, &Mesh::StaticType());
const AssetKind kAnimator(".animator.json", &ReadAnimatorController,
                          &AnimatorController::StaticType());

}  // namespace
}  // namespace engine
