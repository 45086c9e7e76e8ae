#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace base {
class EnumNames;
}

// Declared fields, described at run time. The template loader, Instantiate and the script bridge
// each walk a field's value by its Shape; nothing else should need the untyped pointers here.
namespace engine {

class Object;
class Type;
struct Shape;

struct Field {
  // Writes a new value over `value`, which starts as a copy of the current one.
  using Fill = void (*)(void* value, void* context);

  // Scripts know the field by `name`; templates and other stored data by `data_name`, which is
  // the same unless the declaration gives both, and by `name` as well.
  std::string_view name;
  std::string_view data_name;
  const Shape* shape;

  // `owner` is the Object* (exactly that pointer type) or the record that has the field. Loading
  // and copying write through this address.
  void* (*address)(void* owner);

  // How a live object's field changes: all at once, and through the setter when it has one.
  void (*assign)(void* owner, Fill fill, void* context);
};

struct Shape {
  enum class Kind {
    kBool,
    kInteger,  // of any width, or an enumeration
    kFloat,
    kText,  // std::string
    kVector2,
    kVector3,
    kVector4,
    kQuaternion,
    kColor,
    kRect,
    kReference,  // Handle<T>
    kList,       // std::vector<T>
    kOptional,   // std::optional<T>: a list of at most one
    kRecord,     // a struct with static void Describe(FieldList<T>&)
  };

  Kind kind;
  void (*copy)(const void* from, void* to) = nullptr;
  bool holds_references = false;

  // kInteger
  int64_t min = 0, max = 0;
  const base::EnumNames* names = nullptr;  // when it is an enumeration with ENUM_NAMES
  int64_t (*get_integer)(const void* value) = nullptr;
  void (*set_integer)(void* value, int64_t number) = nullptr;

  // kReference. The object set is null or of the referenced type: see Object::Facet.
  const Type& (*referenced_type)() = nullptr;
  Object* (*get_object)(const void* value) = nullptr;
  void (*set_object)(void* value, Object* object) = nullptr;

  // kList and kOptional
  const Shape* element = nullptr;
  size_t (*size)(const void* value) = nullptr;
  void (*resize)(void* value, size_t size) = nullptr;
  void* (*at)(void* value, size_t index) = nullptr;

  // kRecord
  std::vector<Field> fields;
};

// By either name: stored data may use the scripts' name too.
const Field* FindDataField(const std::vector<Field>& fields, std::string_view name);

}  // namespace engine
