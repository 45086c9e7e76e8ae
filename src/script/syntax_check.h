#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace script {

// Compiles source text as `require` loads the module of that name from the game's scripts, and
// runs none of it. Answers Lua's message for the first syntax error, "<module>:<line>: <what>",
// or nothing when it compiles.
std::optional<std::string> ModuleSyntaxError(std::string_view module, std::string_view source);

}  // namespace script
