/*
 * Looks up shader property values by id in a list, and adds an entry when a setter names a new
 * one.
 */
#include "engine/render/property_block.h"

namespace engine {

float PropertyBlock::GetFloat(PropertyId id) const { return GetColor(id).r; }

Color PropertyBlock::GetColor(PropertyId id) const {
  const Value* const value = Find(id);
  if (!value) return kClear;
  return {value->numbers.x, value->numbers.y, value->numbers.z, value->numbers.w};
}

Handle<Texture> PropertyBlock::GetTexture(PropertyId id) const {
  const Value* const value = Find(id);
  return value ? value->texture : nullptr;
}

PropertyBlock::Value& PropertyBlock::Slot(PropertyId id) {
  for (Value& value : values_) {
    if (value.id == id) return value;
  }
  // Adding may move the list's memory, so a returned reference is good only until the next new id.
  return values_.emplace_back(Value{id, {}, nullptr});
}

}  // namespace engine
