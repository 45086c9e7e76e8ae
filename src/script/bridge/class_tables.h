#pragma once

#include "script/bridge/state.h"
#include "script/type_info.h"

// The tables through which scripts see classes, and the metatables of their objects.
namespace script::bridge {

// Puts every class and enumeration among the globals, under its full name.
void OpenClasses(lua_State* lua);

void PushClassTable(lua_State* lua, const Class& type);
const Class* ClassOfTable(lua_State* lua, int index);  // null for any other value

// Made when the first object of the class is pushed.
void PushMetatable(lua_State* lua, const Class& type);

}  // namespace script::bridge
