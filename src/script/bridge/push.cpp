/*
 * Turns C++ values into Lua values by the kind of their Converter, and runs script functions for
 * C++. Push adds one value to the stack, and lists, records and optionals call it again for what
 * they hold. A script's function that went to C++ comes back as itself, while a C++ callback
 * becomes a closure that goes through CallMember as a method does. CallScript serves the other
 * direction: it pushes the arguments, calls the function and reads back one result.
 */
#include "script/bridge/class_tables.h"
#include "script/bridge/converter_of.h"
#include "script/bridge/dispatch.h"
#include "script/bridge/held.h"
#include "script/bridge/list_object.h"
#include "script/bridge/marshal.h"

namespace script::bridge {
namespace {

// A callback that C++ made, as a script calls it.
struct NativeFunction {
  // A copy of the C++ callback, which invoke takes as its target.
  std::shared_ptr<void> callback;
  Thunk invoke;
  Member member{Member::Kind::kMethod, "callback"};
};

int CallNative(lua_State* lua) {
  Box& keeper = *Box::At(lua, lua_upvalueindex(1));
  if (!keeper.object) return luaL_error(lua, "the callback has been collected");
  // A share of its own keeps member valid until the call returns, even if the keeper is emptied
  // meanwhile.
  const auto native =
      std::static_pointer_cast<NativeFunction>(keeper.payload<std::shared_ptr<void>>());
  return CallMember(lua, native->member);
}

void PushNative(lua_State* lua, const Converter& type, const void* value) {
  const auto native =
      std::make_shared<NativeFunction>(NativeFunction{type.clone(value), type.invoke});
  const Thunk forward = [](const void* target, void* const* arguments, void* result) {
    // The target is the Callable's storage, which holds a pointer to the NativeFunction, hence the
    // two dereferences.
    const NativeFunction& function = **static_cast<const NativeFunction* const*>(target);
    function.invoke(function.callback.get(), arguments, result);
  };
  Callable callable{type.signature, forward};
  // A bare pointer, because the NativeFunction owns the overload that holds it, and a share here
  // would keep it alive for good. The keeper pushed below owns it on behalf of the closure.
  new (callable.target) const NativeFunction*(native.get());
  CompleteOverload(native->member.overloads.emplace_back(MakeOverload(callable, false)), "",
                   Registry::Get());
  PushKeeper(lua, native);
  lua_pushcclosure(lua, &CallNative, 1);
}

// A script gets its own function back.
void PushCallback(lua_State* lua, const Converter& type, const void* value) {
  const void* const identity = type.identity(value);
  if (!identity) return lua_pushnil(lua);
  PushReferenced(lua, State::Of(lua).functions);
  if (lua_rawgetp(lua, -1, identity) == LUA_TNIL) {
    lua_pop(lua, 1);
    // The new closure is not recorded in functions, so pushing the same C++ callback again makes
    // another.
    PushNative(lua, type, value);
  }
  lua_remove(lua, -2);
}

// The key under which a shared list's elements keep the C++ list.
constexpr char kKeptList = 0;

void PushList(lua_State* lua, const Converter& type, void* value) {
  luaL_checkstack(lua, LUA_MINSTACK, nullptr);
  const std::shared_ptr<void> shared = type.get_shared ? type.get_shared(value) : nullptr;
  // A shared list that is null becomes nil, while an empty one becomes a List whose Count is 0.
  if (type.get_shared && !shared) return lua_pushnil(lua);
  if (shared) {
    PushReferenced(lua, State::Of(lua).lists);
    // The List made before is answered as it is, with the elements it got then.
    if (lua_rawgetp(lua, -1, shared.get()) != LUA_TNIL) return lua_remove(lua, -2);
    lua_pop(lua, 1);
  }
  lua_createtable(lua, static_cast<int>(type.size(value)), 0);
  size_t count = 0;
  // The size is asked again at each turn, as pushing may run a finalizer that changes the list;
  // count then holds what was really pushed.
  for (; count < type.size(value); ++count) {
    Push(lua, *type.element, type.at(value, count));
    lua_rawseti(lua, -2, static_cast<lua_Integer>(count + 1));
  }
  if (shared) {
    // Kept for as long as the Lua list lives, so that no other list takes its address meanwhile.
    PushKeeper(lua, shared);
    lua_rawsetp(lua, -2, &kKeptList);
  }
  WrapAsList(lua, static_cast<lua_Integer>(count));
  if (shared) {
    // The lists table is now just below the List. It takes this copy under the C++ address and is
    // then removed, so that the List alone is left.
    lua_pushvalue(lua, -1);
    lua_rawsetp(lua, -3, shared.get());
    lua_remove(lua, -2);
  }
}

void PushRecord(lua_State* lua, const Converter& type, void* value) {
  luaL_checkstack(lua, LUA_MINSTACK, nullptr);
  const std::vector<engine::Field>& fields = type.shape->fields;
  lua_createtable(lua, 0, static_cast<int>(fields.size()));
  for (size_t i = 0; i < fields.size(); ++i) {
    // For a record, element is an array parallel to the fields: element[1] describes fields[1].
    Push(lua, type.element[i], fields[i].address(value));
    SetRawField(lua, fields[i].name);
  }
}

void PushAddress(lua_State* lua, const ClassId& id, void* address,
                 const std::shared_ptr<void>& owner = nullptr) {
  // Comes before the class is looked at, so a null pointer becomes nil whatever its class.
  if (!address) return lua_pushnil(lua);
  if (IsEngineType(id)) return PushClassTable(lua, ClassOf(*static_cast<engine::Type*>(address)));
  PushObject(lua, RequireClass(id), address, owner);
}

}  // namespace

void Push(lua_State* lua, const Converter& type, const void* value) {
  // The accessors that a Converter shares with declared fields take no const.
  void* const address = const_cast<void*>(value);
  switch (type.kind) {
    case Kind::kBool:
      return lua_pushboolean(lua, *static_cast<const bool*>(value));
    case Kind::kInteger:
      return lua_pushinteger(lua, type.get_integer(value));
    case Kind::kFloat:
      return lua_pushnumber(lua, *static_cast<const float*>(value));
    case Kind::kDouble:
      return lua_pushnumber(lua, *static_cast<const double*>(value));
    case Kind::kText:
      return PushText(lua, *static_cast<const std::string*>(value));
    case Kind::kTextView:
      return PushText(lua, *static_cast<const std::string_view*>(value));
    case Kind::kValue:
      return ValueAccess::Push(lua, *static_cast<const Value*>(value));
    case Kind::kObject:
      return PushAddress(lua, *type.class_id, address);
    case Kind::kPointer:
      return PushAddress(lua, *type.class_id, type.get_pointer(value));
    case Kind::kHandle:
      return PushEngineObject(lua, type.get_object(value));
    case Kind::kShared: {
      const std::shared_ptr<void> object = type.get_shared(value);
      return PushAddress(lua, *type.class_id, object.get(), object);
    }
    case Kind::kList:
      return PushList(lua, type, address);
    case Kind::kOptional:
      return type.size(value) ? Push(lua, *type.element, type.at(address, 0)) : lua_pushnil(lua);
    case Kind::kRecord:
      return PushRecord(lua, type, address);
    case Kind::kCallback:
      return PushCallback(lua, type, value);
  }
}

void CallScript(const Value& function, const Signature& signature, void* const* arguments,
                void* result) {
  // The Value must be a script's function, as its Held is used unchecked. This share keeps the
  // State for the length of the call.
  const std::shared_ptr<State> state = ValueAccess::HeldOf(function)->LiveState();
  // Once the interpreter has ended the call does nothing, and result keeps what the caller put
  // there.
  if (!state) return;
  state->Protect([&](lua_State* lua) {
    const int count = static_cast<int>(signature.parameters.size());
    luaL_checkstack(lua, count + LUA_MINSTACK, nullptr);
    PushReferenced(lua, ValueAccess::HeldOf(function)->reference);
    for (int i = 0; i < count; ++i) Push(lua, *signature.parameters[i].type, arguments[i]);
    lua_call(lua, count, 1);
    // Index 1 is the call's one result, which relies on Protect starting the function with an
    // empty stack. A nil leaves result as it was.
    if (signature.result && !lua_isnil(lua, 1)) Read(lua, 1, *signature.result, result);
  });
}

}  // namespace script::bridge
