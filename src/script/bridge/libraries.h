#pragma once

#include <string>
#include <string_view>

#include "script/bridge/state.h"

namespace script::bridge {

// Opens Lua's libraries without what would let a script break the process: compiled chunks, native
// code of its own choosing, and the debug functions that reach into C.
void OpenLibraries(lua_State* lua);

// Pushes the source as a function, or raises the syntax error.
void LoadText(lua_State* lua, std::string_view source, const std::string& chunk_name);
// The same, but pushes the error's message and answers false instead of raising it.
bool CompileText(lua_State* lua, std::string_view source, const std::string& chunk_name);

// What `require` names a module's chunk, and so its errors: "Common.Main:3: ...".
std::string ModuleChunkName(std::string_view module);

}  // namespace script::bridge
