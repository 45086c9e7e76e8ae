#pragma once

#include <string_view>

#include "engine/render/property_block.h"
#include "engine/render/shader.h"

namespace engine {

// A shader and values for its properties. Instantiate copies one.
class Material : public Object {
  ENGINE_OBJECT(Material, Object)

 public:
  explicit Material(std::string_view shader_name = "UI/Default")
      : shader_(&Shader::Get(shader_name)) {}

  // The values stay when the shader changes.
  const Shader& shader() const { return *shader_; }
  void set_shader(const Shader& shader) { shader_ = &shader; }

  // Whether the shader has it. Others may be set all the same, and have no effect.
  bool HasProperty(PropertyId id) const { return shader_->FindProperty(id) != nullptr; }

  void SetFloat(PropertyId id, float number) { values_.SetFloat(id, number); }
  void SetColor(PropertyId id, Color color) { values_.SetColor(id, color); }
  void SetTexture(PropertyId id, const Handle<Texture>& texture) {
    values_.SetTexture(id, texture);
  }

  // The shader's initial value for one that was never set.
  float GetFloat(PropertyId id) const { return GetColor(id).r; }
  Color GetColor(PropertyId id) const;
  Handle<Texture> GetTexture(PropertyId id) const { return values_.GetTexture(id); }

  Handle<Texture> main_texture() const { return GetTexture(kMainTexture); }
  void set_main_texture(const Handle<Texture>& texture) { SetTexture(kMainTexture, texture); }

  const PropertyBlock& values() const { return values_; }  // those that were set

  void CopyStateFrom(const Object& original) override;

 private:
  static constexpr PropertyId kMainTexture = "_MainTex";

  const Shader* shader_;
  PropertyBlock values_;
};

}  // namespace engine
