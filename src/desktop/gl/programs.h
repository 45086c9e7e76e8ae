#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <map>

#include "engine/math/matrix.h"
#include "engine/render/material.h"

namespace desktop {

// A shader and the values of its properties: the first that has one of a renderer's overrides, its
// material and the shader itself.
struct Look {
  const engine::PropertyBlock::Value* Find(engine::PropertyId id) const;
  engine::Vector4 Numbers(const engine::Shader::Property& property) const;
  float Number(engine::PropertyId id, float if_unknown) const;
  engine::Texture* Texture(engine::PropertyId id) const;

  const engine::Shader* shader;
  const engine::Material* material = nullptr;
  const engine::PropertyBlock* overrides = nullptr;
};

// All that may differ between the things of one draw call: the place, and the values of the
// shader's numbers and colours.
struct Instance {
  static constexpr int kFirstAttribute = 4;
  static constexpr int kMatrixRows = 3;
  static constexpr int kPropertyVectors = 7;

  Instance() = default;
  Instance(const engine::Matrix4& to_world, const Look& look);

  std::array<engine::Vector4, kMatrixRows> to_world;
  std::array<float, 4 * kPropertyVectors> properties{};
};

// The switches of resources/shaders/, one bit each.
enum Variant : unsigned {
  kTextured = 1 << 0,
  kClipped = 1 << 1,
  kGray = 1 << 2,
  kReflecting = 1 << 3,
  kOutline = 1 << 4,
  kStencil = 1 << 5,
  kCanvas = 1 << 6,
};

// How what is being drawn is seen.
struct View {
  engine::Matrix4 world_to_clip;
  engine::Vector4 eye;
  engine::Vector2 pixels;
  const engine::Texture* target = nullptr;  // may not be drawn with meanwhile
};

// One variant of a shader, compiled and linked.
class Program {
 public:
  Program(const engine::Shader& shader, unsigned variant);  // throws with the compiler's log
  ~Program() { glDeleteProgram(name); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  GLuint name;
  GLint world_to_clip, eye, center, pixels, time, clip;  // uniforms
};

// Compiles each variant when it is first drawn with.
class Programs {
 public:
  const Program& Use(const engine::Shader& shader, unsigned variant, const View& view);

 private:
  std::map<std::pair<const engine::Shader*, unsigned>, Program> programs_;
};

}  // namespace desktop
