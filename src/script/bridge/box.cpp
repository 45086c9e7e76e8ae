/*
 * Makes the Lua userdata that stand for C++ objects and finalizes them. PushObject sorts by the
 * kind of class: a value is copied into a fresh box, while other objects are first sought in the
 * State's `objects` table by an identity address, and are boxed and remembered there when it has
 * none that fits. A box gets its metatable before its payload, and `object` is set only after the
 * payload is built. FinalizeBox relies on that order, as it ignores a box whose `object` is null.
 */
#include "script/bridge/box.h"

#include <algorithm>

#include "base/error.h"
#include "script/bridge/class_tables.h"

namespace script::bridge {
namespace {

using ObjectHandle = engine::Handle<engine::Object>;
using Owner = std::shared_ptr<void>;

// The box counts as finalized until the caller has filled it and set `object`.
Box& NewBox(lua_State* lua, const Class& type, size_t payload_bytes) {
  // Lua finalizes nothing that is made while it closes.
  if (State::Of(lua).closing) base::Throw("the interpreter is closing");
  // The initializer leaves `object` null, so a payload constructor that throws leaves a box that
  // FinalizeBox passes over.
  return *new (lua_newuserdatauv(lua, sizeof(Box) + payload_bytes, 0)) Box{&Box::kMark, &type};
}

Box& NewBoundBox(lua_State* lua, const Class& type, size_t payload_bytes) {
  Box& box = NewBox(lua, type, payload_bytes);
  PushMetatable(lua, type);
  lua_setmetatable(lua, -2);
  return box;
}

// An object and its first member share an address, so the class has to fit as well.
bool PushKnown(lua_State* lua, const void* identity, const Class& type) {
  // Works on two slots, the table and the entry. A hit removes the table from under the entry; a
  // miss pops both, so the caller finds the stack as it was.
  PushReferenced(lua, State::Of(lua).objects);
  lua_rawgetp(lua, -1, identity);
  const Box* const box = static_cast<const Box*>(lua_touserdata(lua, -1));
  if (box && box->object && box->type->IsA(type)) {
    lua_remove(lua, -2);
    return true;
  }
  lua_pop(lua, 2);
  return false;
}

// Expects the userdata on top of the stack and leaves it there. An earlier entry for the same
// identity is replaced, as happens when PushKnown found a box of a class that does not fit.
void Remember(lua_State* lua, const void* identity) {
  PushReferenced(lua, State::Of(lua).objects);
  lua_pushvalue(lua, -2);
  lua_rawsetp(lua, -2, identity);
  lua_pop(lua, 1);
}

void PushCopy(lua_State* lua, const Class& type, const void* value) {
  Box& box = NewBoundBox(lua, type, type.operations.bytes);
  type.operations.copy_construct(value, &box + 1);
  box.object = &box + 1;
}

void PushSingleton(lua_State* lua, const Class& type) {
  if (PushKnown(lua, &type, type)) return;
  Box& box = NewBoundBox(lua, type, 0);
  // Nothing follows this box, so it points at itself merely to count as live; Box::address asks
  // `instance` for the object each time.
  box.object = &box;
  Remember(lua, &type);
}

void PushShared(lua_State* lua, const Class& type, void* address, Owner owner) {
  // The caller's owner comes first; `share` is asked only when there is none.
  if (!owner && type.operations.share) owner = type.operations.share(address);
  if (!owner) base::Throw("a {} that no shared_ptr holds cannot go to a script", type.name);
  Box& box = NewBoundBox(lua, type, sizeof(Owner));
  new (&box + 1) Owner(std::move(owner));
  box.object = address;
  Remember(lua, IdentityOf(type, address));
}

}  // namespace

const char Box::kMark = 0;

ObjectRef MostDerived(const Class& type, void* address) {
  if (type.kind == Class::Kind::kEngine) {
    return {&ClassOf(static_cast<engine::Object*>(address)->type()), address};
  }
  // Goes down through the first link whose cast succeeds, until no derived class takes the
  // address.
  for (const Class::Link& link : type.derived) {
    if (void* const derived = link.cast(address)) return MostDerived(*link.other, derived);
  }
  return {&type, address};
}

const void* IdentityOf(const Class& type, void* address) {
  return type.operations.identity ? type.operations.identity(address) : address;
}

void PushObject(lua_State* lua, const Class& type, void* address, const Owner& owner) {
  if (!address) return lua_pushnil(lua);
  if (type.kind == Class::Kind::kValue) return PushCopy(lua, type, address);
  // Tried with the declared class first, which spares the walk to the most derived one when the
  // object already has a box.
  if (type.kind == Class::Kind::kShared && PushKnown(lua, IdentityOf(type, address), type)) return;

  const ObjectRef object =
      type.kind == Class::Kind::kShared ? MostDerived(type, address) : ObjectRef{&type, address};
  if (object.type->kind == Class::Kind::kEngine) {
    PushEngineObject(lua, static_cast<engine::Object*>(object.address));
  } else if (object.type->kind == Class::Kind::kSingleton) {
    PushSingleton(lua, *object.type);
  } else {
    PushShared(lua, *object.type, object.address, owner);
  }
}

void PushEngineObject(lua_State* lua, engine::Object* object) {
  if (!object || !object->alive()) return lua_pushnil(lua);
  PushHandle(lua, ClassOf(object->type()), object);
}

void PushHandle(lua_State* lua, const Class& type, const ObjectHandle& handle) {
  if (PushKnown(lua, handle.identity(), type)) return;
  Box& box = NewBoundBox(lua, type, sizeof(ObjectHandle));
  // Here `object` is the address of the handle, not of the engine object, which Box::address reads
  // through the handle.
  box.object = new (&box + 1) ObjectHandle(handle);
  Remember(lua, handle.identity());
}

void PushKeeper(lua_State* lua, const Owner& owner) {
  // The kind makes FinalizeBox release the payload as an Owner.
  static const Class kKeeper{.kind = Class::Kind::kShared};
  Box& box = NewBox(lua, kKeeper, sizeof(Owner));
  // True only the first time in a Lua state. The __gc must be in place before lua_setmetatable,
  // which is when Lua marks a value for finalization.
  if (luaL_newmetatable(lua, "script.Keeper")) {
    lua_pushcfunction(lua, &Entry<FinalizeBox>);
    SetRawField(lua, "__gc");
  }
  lua_setmetatable(lua, -2);
  new (&box + 1) Owner(owner);
  box.object = owner.get();
}

int FinalizeBox(lua_State* lua) {
  Box* const box = Box::At(lua, 1);
  if (!box || !box->object) return 0;

  // A script may bring back an object after the collector has found it unused, and pass it to a
  // call; so, while a call runs, it waits.
  const State& state = State::Of(lua);
  // Closing overrides the wait, since no later cycle would come.
  if (state.calls > 0 && !state.closing) {
    lua_getmetatable(lua, 1);
    lua_setmetatable(lua, 1);  // asks Lua to finalize it again in a later cycle
    return 0;
  }

  // Cleared before the payload goes, so a destructor that leads back to this box, or a second
  // finalization, finds it finished.
  void* const object = std::exchange(box->object, nullptr);
  if (box->type->kind == Class::Kind::kEngine) {
    box->payload<ObjectHandle>().~ObjectHandle();
  } else if (box->type->kind == Class::Kind::kShared) {
    box->payload<Owner>().~Owner();
  } else if (box->type->operations.destroy) {
    box->type->operations.destroy(object);
  }
  return 0;
}

}  // namespace script::bridge
