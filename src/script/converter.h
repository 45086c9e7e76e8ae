#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "script/class_id.h"

struct lua_State;

namespace base {
class EnumNames;
}
namespace engine {
struct Shape;
}

// C++ types and functions, described as data. One piece of code in the bridge converts by these
// descriptions; a binding compiles to its call, and to a quick way for the common signatures.
namespace script {

class Value;
struct Signature;
struct Member;
struct Overload;

// Calls the function stored at `target`, and constructs its result at `result`.
using Thunk = void (*)(const void* target, void* const* arguments, void* result);

// Calls the overload of a member with the arguments on the Lua stack, as Lua calls a C function;
// made for one signature, it leaves to the full way any argument that needs converting.
using QuickCall = int (*)(lua_State* lua, const Member& member, const Overload& overload);

// How values of one C++ type cross the bridge.
struct Converter {
  enum class Kind {
    kBool,
    kInteger,  // of any width, or an enumeration
    kFloat,
    kDouble,
    kText,
    kTextView,
    kValue,
    kObject,    // the object itself, which is copied only when it is of a value type
    kPointer,   // T*
    kHandle,    // engine::Handle<T>
    kShared,    // std::shared_ptr<T> and std::weak_ptr<T>
    kList,      // std::vector<T>, std::array<T, N>, and std::shared_ptr<const std::vector<T>>
    kOptional,  // a list of at most one
    kRecord,    // a declared field's record; a table to scripts
    kCallback,
  };

  Kind kind;

  // Unused by kObject, whose class knows them. Both are null for a plain number.
  size_t bytes = 0;
  void (*construct)(void* value) = nullptr;
  void (*destroy)(void* value) = nullptr;

  const engine::Shape* shape = nullptr;  // when made from a declared field

  // kInteger
  int64_t min = 0, max = 0;
  const base::EnumNames& (*names)(const Converter&) = nullptr;
  int64_t (*get_integer)(const void* value) = nullptr;
  void (*set_integer)(void* value, int64_t number) = nullptr;

  // kObject to kShared
  const ClassId* class_id = nullptr;
  void* (*get_pointer)(const void* value) = nullptr;
  void (*set_pointer)(void* value, void* address) = nullptr;
  engine::Object* (*get_object)(const void* value) = nullptr;
  void (*set_object)(void* value, engine::Object* object) = nullptr;
  std::shared_ptr<void> (*get_shared)(const void* value) = nullptr;
  void (*set_shared)(void* value, const std::shared_ptr<void>& object) = nullptr;

  // kList and kOptional. An array cannot be resized. A record has one element for each field. A
  // shared list also has get_shared, which answers the list.
  const Converter* element = nullptr;
  size_t (*size)(const void* value) = nullptr;
  void (*resize)(void* value, size_t size) = nullptr;
  void* (*at)(void* value, size_t index) = nullptr;

  // kCallback. The target of `invoke` is the callback.
  const Signature* signature = nullptr;
  Thunk invoke = nullptr;
  void (*set_function)(void* value, const Value& function) = nullptr;
  const void* (*identity)(const void* value) = nullptr;
  std::shared_ptr<void> (*clone)(const void* value) = nullptr;
};

struct Signature {
  struct Parameter {
    const Converter* type;
    bool mutable_reference;
  };

  const Converter* result;  // null for void
  std::span<const Parameter> parameters;
};

// A function, a method or an access to a data member. A method's object is its first parameter.
struct Callable {
  const Signature* signature = nullptr;
  Thunk thunk = nullptr;
  QuickCall quick = nullptr;  // for some signatures
  alignas(void*) std::byte target[2 * sizeof(void*)] = {};
};

}  // namespace script
