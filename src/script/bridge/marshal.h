#pragma once

#include <string>

#include "script/bridge/box.h"
#include "script/bridge/registry.h"

// Converts between Lua values and C++ values, as a Converter describes them. Indices are absolute.
namespace script::bridge {

// How well a Lua value suits a type; overloads are chosen by the sum.
enum Fit { kNoFit, kLooseFit, kExactFit };
Fit FitOf(lua_State* lua, int index, const Converter& type);

// Assigns to the constructed `value`. Throws when the Lua value does not suit the type.
void Read(lua_State* lua, int index, const Converter& type, void* value);

// The object at `index`, good until the running C function returns. Throws for any other value.
void* ReadObject(lua_State* lua, int index, const ClassId& id);

void Push(lua_State* lua, const Converter& type, const void* value);

// For messages: an object's class, a number itself, or Lua's name of the type.
std::string DescribeValue(lua_State* lua, int index);

}  // namespace script::bridge
