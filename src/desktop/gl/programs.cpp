/*
 * Builds an OpenGL ES program for a shader and a set of variant switches, and packs the values
 * each instance hands to it. One placement rule for colours and numbers serves both the generated
 * vertex source and the Instance constructor, so the shader's names read the floats written for
 * them. Look supplies those values. Programs keeps what was built, makes the requested program
 * current and sets the view's uniforms, leaving center and clip to the caller.
 */
#include "desktop/gl/programs.h"

#include <algorithm>

#include "base/error.h"
#include "engine/assets/resources.h"
#include "engine/device/time.h"

namespace desktop {
namespace {

using engine::Shader;
using Kind = Shader::Property::Kind;

// Tells where each property lies among an instance's floats: the colours, then the numbers.
template <class Visit>
void ForEachPlacedProperty(const Shader& shader, Visit visit) {
  // Colours take four floats and numbers one: two colours and three numbers lie at 0, 4, 8, 9 and
  // 10. Placing the colours first keeps each within a single vec4. Properties of another kind get
  // no place.
  size_t offset = 0;
  for (const Kind kind : {Kind::kColor, Kind::kFloat}) {
    for (const Shader::Property& property : shader.properties) {
      if (property.kind != kind) continue;
      visit(property, offset);
      offset += kind == Kind::kColor ? 4 : 1;
    }
  }
}

std::string PropertyDefinitions(const Shader& shader) {
  std::string text;
  // The locations follow the matrix rows, from 4 + 3 = 7 to 13, and must agree with
  // SetInstanceAttributes.
  for (int i = 0; i < Instance::kPropertyVectors; ++i) {
    text += fmt::format("layout(location = {}) in vec4 i_property{};\n",
                        Instance::kFirstAttribute + Instance::kMatrixRows + i, i);
  }
  // Each name becomes a macro for its place: a number at offset 9 reads i_property2[1], a colour
  // at offset 4 all of i_property1.
  ForEachPlacedProperty(shader, [&](const Shader::Property& property, size_t offset) {
    const std::string part = property.kind == Kind::kColor ? "" : fmt::format("[{}]", offset % 4);
    text += fmt::format("#define {} i_property{}{}\n", property.name, offset / 4, part);
  });
  return text;
}

std::string Preamble(const Shader& shader, unsigned variant) {
  const std::pair<bool, std::string_view> switches[] = {
      {variant & kTextured, "TEXTURED"},
      {variant & kClipped, "CLIPPED"},
      {variant & kGray, "GRAY"},
      {variant & kReflecting, "REFLECTING"},
      {variant & kOutline, "OUTLINE"},
      {variant & kStencil, "STENCIL"},
      {variant & kCanvas, "CANVAS"},
      {shader.blend == Shader::Blend::kAdditive, "ADDITIVE"},
      {shader.blend == Shader::Blend::kSolid, "GLOWING"},
  };
  std::string text = "#version 300 es\nprecision highp float;\n";
  for (const auto& [on, name] : switches) {
    if (on) text += fmt::format("#define {}\n", name);
  }
  // GLSL ES does not turn integers into floats, so 1 has to be written as 1.000000.
  return text + fmt::format("#define OPAQUE_ALPHA {:.6f}\n", shader.opaque_alpha);
}

std::string_view VertexFile(Shader::Program program) {
  using enum Shader::Program;
  switch (program) {
    case kEffect:
      return "effect.vert";
    case kCharacter:
      return "character.vert";
    case kCell:
      return "cell.vert";
    case kAttachment:
      return "attachment.vert";
    case kMirror:
      return "mirror.vert";
    default:
      return "interface.vert";
  }
}

std::string Source(std::string_view file) {
  const auto text = engine::Resources::Read(fmt::format("shaders/{}", file));
  if (!text) base::Throw("there is no shader file {}", file);
  return std::string(*text);
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* const text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // it goes with the program

  // While attached, the shader is only marked for deletion, so its status and log can still be
  // read.
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  char log[2048] = "";
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  base::Throw("{}", log);
}

void Build(GLuint program, const Shader& shader, unsigned variant) {
  const std::string preamble = Preamble(shader, variant);
  Attach(program, GL_VERTEX_SHADER,
         preamble + PropertyDefinitions(shader) + Source("common.vert") +
             Source(VertexFile(shader.program)));
  Attach(program, GL_FRAGMENT_SHADER, preamble + Source("common.frag"));
  glLinkProgram(program);

  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return;
  char log[2048] = "";
  glGetProgramInfoLog(program, sizeof log, nullptr, log);
  base::Throw("{}", log);
}

}  // namespace

const engine::PropertyBlock::Value* Look::Find(engine::PropertyId id) const {
  const engine::PropertyBlock::Value* const value = overrides ? overrides->Find(id) : nullptr;
  return value || !material ? value : material->values().Find(id);
}

engine::Vector4 Look::Numbers(const Shader::Property& property) const {
  const engine::PropertyBlock::Value* const value = Find(property.id);
  const engine::Color initial = property.initial;
  return value ? value->numbers : engine::Vector4(initial.r, initial.g, initial.b, initial.a);
}

// The shader decides which properties exist: a value that the overrides or the material hold for
// an undeclared one is ignored.
float Look::Number(engine::PropertyId id, float if_unknown) const {
  const Shader::Property* const property = shader->FindProperty(id);
  return property ? Numbers(*property).x : if_unknown;
}

engine::Texture* Look::Texture(engine::PropertyId id) const {
  const engine::PropertyBlock::Value* const value = shader->FindProperty(id) ? Find(id) : nullptr;
  return value ? value->texture.get() : nullptr;
}

Instance::Instance(const engine::Matrix4& m, const Look& look) {
  for (int row = 0; row < kMatrixRows; ++row) {
    // The matrix is indexed by column, then row, so the translation ends up in the w of these
    // vectors. The fourth row is dropped.
    to_world[static_cast<size_t>(row)] = {m[0][row], m[1][row], m[2][row], m[3][row]};
  }
  ForEachPlacedProperty(*look.shader, [&](const Shader::Property& property, size_t offset) {
    const engine::Vector4 numbers = look.Numbers(property);
    // at() throws once a shader needs more than the 28 floats. Checking a colour's first float is
    // enough, as its offset is a multiple of four.
    std::copy_n(&numbers.x, property.kind == Kind::kColor ? 4 : 1, &properties.at(offset));
  });
}

Program::Program(const Shader& shader, unsigned variant) : name(glCreateProgram()) {
  try {
    Build(name, shader, variant);
  } catch (const base::Error& error) {
    // The destructor does not run when the constructor throws, so the program is deleted here.
    glDeleteProgram(name);
    base::Throw("cannot build the shader \"{}\": {}", shader.name, error.what());
  }
  world_to_clip = glGetUniformLocation(name, "u_world_to_clip");
  eye = glGetUniformLocation(name, "u_eye");
  center = glGetUniformLocation(name, "u_center");
  pixels = glGetUniformLocation(name, "u_pixels");
  time = glGetUniformLocation(name, "u_time");
  clip = glGetUniformLocation(name, "u_clip");
  // glUniform1i writes to the current program. DrawBatch binds the reflection to this unit, 1.
  glUseProgram(name);
  glUniform1i(glGetUniformLocation(name, "u_second_texture"), 1);
}

const Program& Programs::Use(const Shader& shader, unsigned variant, const View& view) {
  // Builds only for a new pair. The key is the shader's address, so a shader altered later keeps
  // its old program. A build that throws inserts nothing, and the next use tries again.
  const Program& program = programs_.try_emplace({&shader, variant}, shader, variant).first->second;
  glUseProgram(program.name);
  glUniformMatrix4fv(program.world_to_clip, 1, GL_FALSE, &view.world_to_clip[0][0]);
  glUniform4fv(program.eye, 1, &view.eye.x);
  glUniform2fv(program.pixels, 1, &view.pixels.x);
  glUniform1f(program.time, engine::Time::time());
  return program;
}

}  // namespace desktop
