#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "script/interpreter.h"
#include "support/engine/engine_test.h"

namespace script {
void PrintTo(const Value& value, std::ostream* out);
}

namespace test {

// An interpreter, made on first use. Mix it into any fixture after the base that has the
// application:  class ButtonTest : public UiTest, public test::Scripting {};
class Scripting {
 public:
  script::Interpreter& lua();
  void EndInterpreter() { lua_.reset(); }

  // A script error, as from a failed `assert`, fails the test and shows its traceback.
  script::Value RunLua(std::string_view source);

  // EXPECT_EQ(Eval("light.power"), 2);  EXPECT_EQ(Eval("v").As<Vector3>(), kUp);
  script::Value Eval(std::string_view expression);

  // An engine object or its handle, a shared_ptr, a number, a text, or script::Value::Copy(value).
  void SetGlobal(std::string_view name, const script::Value& value);

  // Fails the test unless the source raises an error whose message contains `text`.
  void ExpectLuaError(std::string_view source, std::string_view text);

 private:
  std::unique_ptr<script::Interpreter> lua_;
};

class ScriptTest : public EngineTest, public Scripting {};

}  // namespace test
