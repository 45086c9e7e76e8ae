#pragma once

#include "engine/object/field_list.h"
#include "engine/object/type.h"

namespace engine {

class Component;

// Describes a class to the engine; the body that follows ENGINE_TYPE receives it as `type`.
template <class T>
class TypeBuilder : public FieldList<T> {
 public:
  // Offers a method, taking one text or nothing, to SendMessage and Invoke.
  template <auto kMethod>
  void Message(std::string_view name) {
    const auto handler = [](Object& receiver, [[maybe_unused]] const std::string& text) {
      if constexpr (std::is_invocable_v<decltype(kMethod), T&>) {
        (static_cast<T&>(receiver).*kMethod)();
      } else {
        (static_cast<T&>(receiver).*kMethod)(text);
      }
    };
    type_.messages_.push_back({name, handler});
  }

  // The component, and every one derived from it, goes only with its scene object.
  void Essential() { type_.essential_ = true; }

  static void Build(Type& type) {
    if constexpr (std::is_default_constructible_v<T>) {
      type.create_ = []() -> Object* { return new T(); };
    }
    if constexpr (std::derived_from<T, Component>) {
      type.steps_ = {Overrides(&T::Start), Overrides(&T::FixedUpdate), Overrides(&T::Update),
                     Overrides(&T::LateUpdate)};
      type.hears_moves_ = Overrides(&T::OnTransformMoved);
    }
    TypeBuilder builder(type);
    T::Describe(builder);
  }

 private:
  explicit TypeBuilder(Type& type) : FieldList<T>(type.fields_), type_(type) {}

  // Deduction picks the overload without parameters, and tells which class declares it.
  template <class Declarer>
  static constexpr bool Overrides(void (Declarer::*)()) {
    return !std::is_same_v<Declarer, Component>;
  }

  Type& type_;
};

}  // namespace engine

// Registers a class that has ENGINE_OBJECT, under the name templates and scripts know it by:
//
//   ENGINE_TYPE(Spinner, "Vek.TZ.Spinner") {
//     type.Field<&Spinner::speed_>("speed");
//     type.Field<&Spinner::axis_, &Spinner::set_axis>("axis");
//   }
#define ENGINE_TYPE(Class, full_name)                                              \
  const ::engine::Type& Class::StaticType() {                                      \
    static const ::engine::Type kType(full_name, &Super::StaticType(),             \
                                      &::engine::TypeBuilder<Class>::Build);       \
    return kType;                                                                  \
  }                                                                                \
  [[maybe_unused]] static const auto* const k##Class##Type = &Class::StaticType(); \
  void Class::Describe([[maybe_unused]] ::engine::TypeBuilder<Class>& type)
