/*
 * Resolves a material's colours from its own values before the shader's, and copies one material's
 * state to another.
 */
#include "engine/render/material.h"

#include "engine/object/type_builder.h"

namespace engine {

ENGINE_TYPE(Material, "Engine.Material") {}

Color Material::GetColor(PropertyId id) const {
  if (values_.Has(id)) return values_.GetColor(id);
  const Shader::Property* const property = shader_->FindProperty(id);
  // An id that the shader lacks too ends as kClear.
  return property ? property->initial : kClear;
}

void Material::CopyStateFrom(const Object& original) {
  const auto& material = static_cast<const Material&>(original);
  // Both materials then point at one shader, while the values become separate.
  shader_ = material.shader_;
  values_ = material.values_;
}

}  // namespace engine
