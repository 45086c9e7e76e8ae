#pragma once

#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "base/enum_names.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/object/field.h"
#include "engine/object/object.h"

namespace engine {

template <class T>
const Shape& ShapeOf();

// Collects the field declarations of an object's class or of a record.
template <class Owner>
class FieldList {
 public:
  explicit FieldList(std::vector<engine::Field>& fields) : fields_(fields) {}

  // Declares a field for templates, copies and scripts. The first two write the member directly,
  // before the object wakes; scripts go through `kSetter` when there is one. Where the data model's
  // name differs from the one scripts use, it is `data_name`, and a template may use either.
  template <auto kMember, auto kSetter = nullptr>
  void Field(std::string_view name, std::string_view data_name = {}) {
    using Value = std::remove_reference_t<decltype(std::declval<Owner&>().*kMember)>;
    const auto address = [](void* owner) -> void* { return &(Cast(owner).*kMember); };
    const auto assign = [](void* owner, engine::Field::Fill fill, void* context) {
      Value value = Cast(owner).*kMember;
      fill(&value, context);
      if constexpr (std::is_null_pointer_v<decltype(kSetter)>) {
        Cast(owner).*kMember = std::move(value);
      } else {
        (Cast(owner).*kSetter)(std::move(value));
      }
    };
    fields_.push_back(
        {name, data_name.empty() ? name : data_name, &ShapeOf<Value>(), address, assign});
  }

 private:
  static Owner& Cast(void* owner) {
    if constexpr (std::derived_from<Owner, Object>) {
      return *static_cast<Owner*>(static_cast<Object*>(owner));
    } else {
      return *static_cast<Owner*>(owner);
    }
  }

  std::vector<engine::Field>& fields_;
};

namespace detail {

// Each overload fills in the part of a Shape that is particular to its kind.
inline void Outline(Shape& shape, bool*) { shape.kind = Shape::Kind::kBool; }
inline void Outline(Shape& shape, float*) { shape.kind = Shape::Kind::kFloat; }
inline void Outline(Shape& shape, std::string*) { shape.kind = Shape::Kind::kText; }
inline void Outline(Shape& shape, Vector2*) { shape.kind = Shape::Kind::kVector2; }
inline void Outline(Shape& shape, Vector3*) { shape.kind = Shape::Kind::kVector3; }
inline void Outline(Shape& shape, Vector4*) { shape.kind = Shape::Kind::kVector4; }
inline void Outline(Shape& shape, Quaternion*) { shape.kind = Shape::Kind::kQuaternion; }
inline void Outline(Shape& shape, Color*) { shape.kind = Shape::Kind::kColor; }
inline void Outline(Shape& shape, Rect*) { shape.kind = Shape::Kind::kRect; }

template <class T>
requires std::integral<T> || std::is_enum_v<T>
void Outline(Shape& shape, T*) {
  using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                             std::type_identity<T>>::type;
  static_assert(std::numeric_limits<Number>::digits < 64, "a field's values must fit int64_t");
  shape.kind = Shape::Kind::kInteger;
  shape.min = std::numeric_limits<Number>::min();
  shape.max = std::numeric_limits<Number>::max();
  if constexpr (base::NamedEnum<T>) shape.names = &NamesOf(T());
  shape.get_integer = [](const void* v) { return static_cast<int64_t>(*static_cast<const T*>(v)); };
  shape.set_integer = [](void* v, int64_t number) { *static_cast<T*>(v) = static_cast<T>(number); };
}

template <class T>
void Outline(Shape& shape, Handle<T>*) {
  shape.kind = Shape::Kind::kReference;
  shape.holds_references = true;
  shape.referenced_type = &T::StaticType;
  shape.get_object = [](const void* v) -> Object* {
    return static_cast<const Handle<T>*>(v)->get();
  };
  shape.set_object = [](void* v, Object* object) {
    *static_cast<Handle<T>*>(v) = static_cast<T*>(object);
  };
}

template <class T>
void Outline(Shape& shape, std::vector<T>*) {
  using List = std::vector<T>;
  shape.kind = Shape::Kind::kList;
  shape.element = &ShapeOf<T>();
  shape.holds_references = shape.element->holds_references;
  shape.size = [](const void* v) { return static_cast<const List*>(v)->size(); };
  shape.resize = [](void* v, size_t size) { static_cast<List*>(v)->resize(size); };
  shape.at = [](void* v, size_t index) -> void* { return &(*static_cast<List*>(v))[index]; };
}

template <class T>
void Outline(Shape& shape, std::optional<T>*) {
  using Optional = std::optional<T>;
  shape.kind = Shape::Kind::kOptional;
  shape.element = &ShapeOf<T>();
  shape.holds_references = shape.element->holds_references;
  shape.size = [](const void* v) -> size_t { return static_cast<const Optional*>(v)->has_value(); };
  shape.resize = [](void* v, size_t size) {
    Optional& optional = *static_cast<Optional*>(v);
    if (size == 0) optional.reset();
    if (size > 0 && !optional) optional = T();
  };
  shape.at = [](void* v, size_t) -> void* { return &**static_cast<Optional*>(v); };
}

template <class T>
requires requires(FieldList<T>& list) { T::Describe(list); }
void Outline(Shape& shape, T*) {
  shape.kind = Shape::Kind::kRecord;
  FieldList<T> list(shape.fields);
  T::Describe(list);
  for (const Field& field : shape.fields) shape.holds_references |= field.shape->holds_references;
}

}  // namespace detail

template <class T>
const Shape& ShapeOf() {
  static const Shape kShape = [] {
    Shape shape{};
    shape.copy = [](const void* from, void* to) {
      *static_cast<T*>(to) = *static_cast<const T*>(from);
    };
    detail::Outline(shape, static_cast<T*>(nullptr));
    return shape;
  }();
  return kShape;
}

}  // namespace engine
