#pragma once

#include "script/bridge/state.h"
#include "script/type_info.h"

namespace script::bridge {

// The method's own C function, which needs no upvalue; null once there are too many methods.
lua_CFunction EntryOf(const Member& member);

// Pushes the C function through which scripts call a method, or a static function.
void PushMethod(lua_State* lua, const Member& member);

}  // namespace script::bridge
