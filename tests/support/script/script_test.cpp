/*
 * Runs Lua in one interpreter shared by the calls of a fixture, and turns unexpected script errors
 * into test failures. Globals set by one call stay for the next until EndInterpreter, after which
 * the next use starts afresh.
 */
#include "support/script/script_test.h"

#include "base/error.h"

void script::PrintTo(const Value& value, std::ostream* out) {
  *out << value.ToString() << " (" << value.TypeName() << ")";
}

namespace test {

script::Interpreter& Scripting::lua() {
  if (!lua_) lua_ = std::make_unique<script::Interpreter>();
  return *lua_;
}

script::Value Scripting::RunLua(std::string_view source) {
  try {
    return lua().Run(source);
  } catch (const base::Error& error) {
    ADD_FAILURE() << error.what() << "\n" << error.stack_trace() << "\nin:\n" << source;
    // The failure is already recorded; an empty value lets the test run on.
    return {};
  }
}

script::Value Scripting::Eval(std::string_view expression) {
  return RunLua("return " + std::string(expression));
}

void Scripting::SetGlobal(std::string_view name, const script::Value& value) {
  lua().globals().Set(name, value);
}

void Scripting::ExpectLuaError(std::string_view source, std::string_view text) {
  try {
    // Not RunLua, which would catch the error and record it as a failure.
    lua().Run(source);
    ADD_FAILURE() << "no error from: " << source;
  } catch (const base::Error& error) {
    EXPECT_NE(std::string_view(error.what()).find(text), std::string_view::npos)
        << source << "\nraised:  " << error.what() << "\nwithout: " << text;
  }
}

}  // namespace test
