#pragma once

#include <string_view>

#include "script/bridge/state.h"

namespace script::bridge {

// Opens Lua's libraries without what would let a script break the process: compiled chunks, native
// code of its own choosing, and the debug functions that reach into C.
void OpenLibraries(lua_State* lua);

// Pushes the source as a function, or raises the syntax error.
void LoadText(lua_State* lua, std::string_view source, const std::string& chunk_name);

}  // namespace script::bridge
