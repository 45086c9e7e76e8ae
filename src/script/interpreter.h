#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/callback.h"
#include "script/value.h"

struct lua_State;

namespace script {

namespace bridge {
class State;
}

// A Lua environment with every linked binding and the built-in modules. Several can live side by
// side. One may be destroyed from inside its own script, which then runs on to the end of that
// call. Script errors arrive as base::Error, with the Lua traceback. For the main thread only.
class Interpreter {
 public:
  // Answers a module's source, or nothing when it does not have the module.
  using ModuleLoader = base::Callback<std::optional<std::string>(const std::string& name)>;

  Interpreter();
  ~Interpreter();
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;

  // `require` asks the loaders in this order, after the built-in modules and before the files.
  void AddLoader(ModuleLoader loader);

  // Runs source text, never a compiled chunk, and answers its first result.
  Value Run(std::string_view source, std::string_view chunk_name = "chunk");

  Value globals() const;
  Value NewTable() const;

  // The same value as this interpreter's scripts see it. An object made into a Value by C++ belongs
  // to no interpreter, and needs one before its members can be read.
  Value Adopt(const Value& value) const;

  // One step of the garbage collector. It also runs by itself, as scripts allocate.
  void Tick();
  void CollectGarbage();
  size_t memory_bytes() const;

  // For code that works with Lua's C interface.
  lua_State* lua() const;

 private:
  std::shared_ptr<bridge::State> state_;
};

}  // namespace script
