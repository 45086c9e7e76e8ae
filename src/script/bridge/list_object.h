#pragma once

#include <optional>

#include "script/bridge/state.h"

// A list as scripts get it: a read-only snapshot with .Count, indexed from 0.
namespace script::bridge {

void OpenLists(lua_State* lua);

// Replaces the table on top, which holds the elements from 1 to `count`, with a list of them.
void WrapAsList(lua_State* lua, lua_Integer count);

bool IsList(lua_State* lua, int index);

// For a list or a sequence: pushes a table of its elements from 1 on, and answers their number.
// For anything else, a table with holes included, pushes nothing.
std::optional<lua_Integer> PushElements(lua_State* lua, int index);

}  // namespace script::bridge
