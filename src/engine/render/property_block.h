#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace engine {

// The name of a shader property, hashed so that frames compare no texts. Written as the name.
class PropertyId {
 public:
  constexpr PropertyId(std::string_view name) {
    for (const char c : name) hash_ = (hash_ ^ static_cast<uint8_t>(c)) * 0x100000001b3;  // FNV-1a
  }
  constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

  bool operator==(const PropertyId&) const = default;

 private:
  uint64_t hash_ = 0xcbf29ce484222325;
};

// Values of shader properties: a material's own, or a renderer's overrides of them. Clearing and
// assigning keep the memory, so a block that is reused allocates nothing.
class PropertyBlock {
 public:
  struct Value {
    PropertyId id;
    Vector4 numbers;  // a float is the first
    Handle<Texture> texture;
  };

  void SetFloat(PropertyId id, float number) { Slot(id).numbers = {number, 0, 0, 0}; }
  void SetColor(PropertyId id, Color c) { Slot(id).numbers = {c.r, c.g, c.b, c.a}; }
  void SetTexture(PropertyId id, Handle<Texture> texture) { Slot(id).texture = std::move(texture); }

  // Zero or empty for a property that is not set.
  float GetFloat(PropertyId id) const;
  Color GetColor(PropertyId id) const;
  Handle<Texture> GetTexture(PropertyId id) const;

  const Value* Find(PropertyId id) const {
    for (const Value& value : values_) {
      if (value.id == id) return &value;
    }
    return nullptr;
  }
  bool Has(PropertyId id) const { return Find(id) != nullptr; }

  const std::vector<Value>& values() const { return values_; }
  bool empty() const { return values_.empty(); }
  void Clear() { values_.clear(); }

 private:
  Value& Slot(PropertyId id);

  std::vector<Value> values_;
};

}  // namespace engine
