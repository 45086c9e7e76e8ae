#pragma once

#include "script/bridge/state.h"
#include "script/type_info.h"

// Calls bound members with the whole Lua stack as their arguments. Each answers its number of
// results, or raises a Lua error that names the member.
namespace script::bridge {

// Null when the arguments suit none.
const Overload* ChooseOverload(lua_State* lua, const Member& member);

int CallMember(lua_State* lua, const Member& member);
int CallOverload(lua_State* lua, const Member& member, const Overload& overload);

// A method as scripts get it: a C closure whose upvalue is the Member.
int CallMethod(lua_State* lua);

// The full way of a call, which converts by description, for a C function that has entered.
int CallInFull(lua_State* lua, const Member& member, const Overload& overload);

// The stack holds the object, unless the member is static, and then the value to write.
int ReadMember(lua_State* lua, const Member& member);
int WriteMember(lua_State* lua, const Member& member);

}  // namespace script::bridge
