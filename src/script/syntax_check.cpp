#include "script/syntax_check.h"

#include <memory>

#include "base/error.h"
#include "script/bridge/libraries.h"

namespace script {

std::optional<std::string> ModuleSyntaxError(std::string_view module, std::string_view source) {
  // A bare state will do: compiling runs no script and calls no C++, and reports its errors as
  // results.
  const std::unique_ptr<lua_State, void (*)(lua_State*)> lua(luaL_newstate(), &lua_close);
  if (!lua) base::Throw("no memory left to compile {}", module);
  if (bridge::CompileText(lua.get(), source, bridge::ModuleChunkName(module))) return std::nullopt;
  return std::string(lua_tostring(lua.get(), -1));
}

}  // namespace script
