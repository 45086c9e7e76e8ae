#pragma once

#include <concepts>
#include <type_traits>
#include <typeinfo>

#include "engine/object/object.h"

namespace script {

struct Class;

// Names a C++ class to the bridge, whether or not its binding has been registered yet.
struct ClassId {
  const std::type_info* cpp_type = nullptr;
  const engine::Type& (*engine_type)() = nullptr;
  mutable const Class* bound = nullptr;  // remembered by the first look-up
};

template <class T>
concept EngineObject = std::is_base_of_v<engine::Object, T>;

template <class T>
inline constinit ClassId kClassId{&typeid(T)};

template <EngineObject T>
inline constinit ClassId kClassId<T>{&typeid(T), &T::StaticType};

// The bridge passes objects as untyped addresses: that of the engine::Object for an engine object,
// and that of the class named beside it for any other.
template <class T>
void* AddressOf(const T* object) {
  using Stored = std::conditional_t<EngineObject<T>, engine::Object, T>;
  return const_cast<Stored*>(static_cast<const Stored*>(object));
}

template <class T>
T* FromAddress(void* address) {
  using Stored = std::conditional_t<EngineObject<T>, engine::Object, T>;
  return static_cast<T*>(static_cast<Stored*>(address));
}

}  // namespace script
