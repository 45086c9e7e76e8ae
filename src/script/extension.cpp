/*
 * Builds the `self` table of an extension and the metamethods that serve keys it does not hold
 * itself. A read tries the table of hooks first and the object's bound members next; a write goes
 * to the object when its class has a member of that name, and otherwise stays in the table. The
 * constructor pushes three upvalues that both metamethods share, in the order of the constants
 * below.
 */
#include "script/extension.h"

#include "base/error.h"
#include "script/bridge/class_tables.h"
#include "script/bridge/held.h"

namespace script {
namespace {

using bridge::ValueAccess;

// The upvalues of an extension's two metamethods.
constexpr int kObject = lua_upvalueindex(1);
constexpr int kClass = lua_upvalueindex(2);
constexpr int kType = lua_upvalueindex(3);

std::shared_ptr<bridge::State> StateOfTable(const Value& table) {
  return table.is_table() ? ValueAccess::HeldOf(table)->LiveState() : nullptr;
}

const Member* MemberAtKey(lua_State* lua) {
  if (lua_type(lua, 2) != LUA_TSTRING) return nullptr;
  return static_cast<const Class*>(lua_touserdata(lua, kClass))->Find(bridge::TextAt(lua, 2));
}

// Calls the method in the second upvalue with the object in place of `self`.
int CallOnObject(lua_State* lua) {
  // For `self:Move(3)` the stack holds the table and 3; it becomes the method, the object and 3,
  // so the call passes 2 arguments.
  luaL_checktype(lua, 1, LUA_TTABLE);
  lua_copy(lua, kObject, 1);
  lua_pushvalue(lua, lua_upvalueindex(2));
  lua_insert(lua, 1);
  lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
  return lua_gettop(lua);
}

int Index(lua_State* lua) {
  lua_pushvalue(lua, 2);
  if (lua_gettable(lua, kType) != LUA_TNIL) return 1;
  const Member* const member = MemberAtKey(lua);
  // The nil of the failed look-up is still on top and becomes the answer.
  if (!member) return 1;

  lua_pushvalue(lua, kObject);
  lua_pushvalue(lua, 2);
  lua_gettable(lua, kObject);
  // The object and the method lie on top in this order, as CallOnObject expects its upvalues.
  if (member->kind == Member::Kind::kMethod) lua_pushcclosure(lua, &CallOnObject, 2);
  return 1;
}

int Assign(lua_State* lua) {
  if (MemberAtKey(lua)) {
    lua_settable(lua, kObject);
  } else {
    // Raw, since an ordinary assignment would call this metamethod again.
    lua_rawset(lua, 1);
  }
  return 0;
}

}  // namespace

const Class* ClassOfTable(const Value& table) {
  const Class* found = nullptr;
  if (const std::shared_ptr<bridge::State> state = StateOfTable(table)) {
    state->Protect([&](lua_State* lua) {
      ValueAccess::Push(lua, table);
      found = bridge::ClassOfTable(lua, 1);
    });
  }
  return found;
}

Extension::Extension(Value type, const Value& object) : type_(std::move(type)) {
  if (!type_.is_table()) base::Throw("expected a table of hooks, got {}", type_.TypeName());
  const std::shared_ptr<bridge::State> state = StateOfTable(type_);
  // `self` then stays a default Value.
  if (!state) return;
  state->Protect([&](lua_State* lua) {
    static constexpr luaL_Reg kMetamethods[] = {{"__index", &Index}, {"__newindex", &Assign}, {}};
    lua_newtable(lua);
    lua_newtable(lua);
    ValueAccess::Push(lua, object);
    lua_pushlightuserdata(lua, const_cast<Class*>(object.bound_class()));
    ValueAccess::Push(lua, type_);
    luaL_setfuncs(lua, kMetamethods, 3);
    bridge::SealMetatable(lua, "table");
    lua_setmetatable(lua, 1);
    self_ = ValueAccess::Read(lua, 1);
  });
}

}  // namespace script
