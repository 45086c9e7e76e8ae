#pragma once

#include <cstddef>
#include <cstdint>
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

  // The frame's share of the garbage collector, for a host to call once a frame: at least one of
  // the collector's own steps, and as many as finish a cycle while scripts allocate a quarter of
  // what the heap held after the last one; none in a frame that allocated more than twice the
  // recent rate, whose share the next frames take. A cycle that runs late, because it costs more
  // than the last, doubles the steps each frame until it ends. A cycle in which one frame collected
  // for long, as one with much garbage that has finalizers does, makes the next ones end sooner,
  // down to a 32nd of the heap. Within a frame scripts may then allocate as much as the heap holds
  // before the collector steps by itself, so that a busy frame pays none of its work.
  void Tick();
  void CollectGarbage();
  size_t memory_bytes() const;

  // For code that works with Lua's C interface.
  lua_State* lua() const;

 private:
  // What Tick knows of the collector's recent work. Sizes are in bytes.
  struct Pace {
    int64_t heap_after_tick = 0;
    int64_t allocation_rate = 0;  // a frame's, averaged over recent frames
    int64_t owed = 0;             // allocation that no step has paid for yet
    int64_t steps = 0;            // in the cycle under way
    int64_t paid_per_step = 0;    // allocation that a step pays for; 0 until a cycle has ended
    int64_t allocated_in_cycle = 0;
    int64_t cycle_budget = 0;  // what scripts may allocate before the cycle under way should end
    int64_t share = 4;         // the heap that the last cycle left over that budget
    int64_t longest_tick = 0;  // in the cycle under way, in nanoseconds of the thread's time
    int64_t hurry = 1;         // the factor on a frame's steps while that cycle runs late
  };

  std::shared_ptr<bridge::State> state_;
  Pace pace_;
};

}  // namespace script
