#pragma once

#include <memory>

#include "script/bridge/state.h"
#include "script/type_info.h"

namespace script::bridge {

// The head of the userdata that stands for an object. After it comes what keeps the object: a
// Handle, a shared_ptr, the value itself, or nothing for a singleton. A box is recognised by its
// mark, not by its metatable, which is both faster and beyond a script's reach.
struct Box {
  static const char kMark;

  // Null for any other value.
  static Box* At(lua_State* lua, int index) {
    auto* const box = static_cast<Box*>(lua_touserdata(lua, index));
    return box && lua_rawlen(lua, index) >= sizeof(Box) && box->mark == &kMark ? box : nullptr;
  }

  template <class T>
  T& payload() {
    return *reinterpret_cast<T*>(this + 1);
  }

  // Null once the object is destroyed.
  [[gnu::always_inline]] void* address() {
    if (!object || type->kind == Class::Kind::kShared || type->kind == Class::Kind::kValue) {
      return object;
    }
    if (type->kind == Class::Kind::kSingleton) return type->operations.instance();
    return payload<engine::Handle<engine::Object>>().get();
  }

  // The object, which stays whole until the running C function returns. Null when it is not a
  // `wanted`, or is destroyed.
  [[gnu::always_inline]] void* BorrowAs(const Class& wanted) {
    void* const found = address();
    if (!found) return nullptr;
    return type == &wanted ? found : type->Upcast(found, wanted);
  }

  const void* mark;
  const Class* type;
  alignas(int64_t) void* object;  // null once finalized, which a script can live to see
};

// An object as the most derived class that is bound.
struct ObjectRef {
  const Class* type;
  void* address;
};
ObjectRef MostDerived(const Class& type, void* address);
const void* IdentityOf(const Class& type, void* address);

// Pushes nil for null, a copy for a value type, and otherwise the object's one userdata. Without an
// `owner`, a shared object must know its own.
void PushObject(lua_State* lua, const Class& type, void* address,
                const std::shared_ptr<void>& owner = nullptr);
void PushEngineObject(lua_State* lua, engine::Object* object);

// Also for an object that has been destroyed.
void PushHandle(lua_State* lua, const Class& type, const engine::Handle<engine::Object>& handle);

// A box of no bound class, which only ties `owner` to the life of a Lua value.
void PushKeeper(lua_State* lua, const std::shared_ptr<void>& owner);

// The __gc of boxes.
int FinalizeBox(lua_State* lua);

}  // namespace script::bridge
