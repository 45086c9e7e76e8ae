/*
 * Times loops of Lua calls on a C++ object, once through SCRIPT_BINDINGS and once through
 * functions written on the plain Lua API. Measure sets up both kinds in a new interpreter,
 * compiles one statement into a loop and times 1,000 turns of it per iteration. Paired benchmarks
 * differ only in the expressions that supply `object` and `target`, and both sides end in the same
 * Counter methods.
 */
#include <lua.hpp>

#include "engine/scene/game_object.h"
#include "script/binding.h"
#include "script/interpreter.h"
#include "support/engine/test_app.h"
#include "support/ratio.h"

// Bound calls against the same calls bound by hand, as a careful author would: the object checked
// by name in the registry, a text taken as it lies in Lua, a handle checked for life, and a left
// out argument given its default.
namespace {

using engine::GameObject;
using engine::Handle;

constexpr int kCalls = 1000;

// It has a property too, so that the bridge has to tell methods from properties as it always does.
struct Counter {
  // The remainder keeps the total small however long the benchmark runs: from 999, adding 1 gives
  // 0.
  int Add(int amount) { return total = (total + amount) % 1000; }
  int Count(std::string_view text) { return Add(static_cast<int>(text.size())); }
  // Reads through the handle, so the object must be alive. The 1 makes the call change the total
  // even for layer 0.
  int Watch(const Handle<GameObject>& object) { return Add(object->layer() + 1); }
  int Repeat(int amount, int times) { return Add(amount * times); }
  int total = 0;
};

// Defaults(1) stands for the last parameter, so `object:Repeat(i)` calls Repeat(i, 1), as
// RepeatByHand does with its optional third argument.
SCRIPT_BINDINGS(Bench) {
  bind.Class<Counter>("Counter")
      .Constructor<>()
      .Method("Add", &Counter::Add)
      .Method("Count", &Counter::Count)
      .Method("Watch", &Counter::Watch)
      .Method("Repeat", &Counter::Repeat, script::Defaults(1))
      .Field("total", &Counter::total);
}

// Argument 1 is the object before the colon in `object:Add(i)`. A value with another metatable
// raises a Lua error here, so the cast sees nothing but a Counter. Lua owns the memory behind the
// reference.
Counter& CounterAt(lua_State* lua) {
  return *static_cast<Counter*>(luaL_checkudata(lua, 1, "HandCounter"));
}

int AddByHand(lua_State* lua) {
  lua_pushinteger(lua, CounterAt(lua).Add(static_cast<int>(luaL_checkinteger(lua, 2))));
  return 1;
}

int CountByHand(lua_State* lua) {
  Counter& counter = CounterAt(lua);
  size_t length = 0;
  const char* const text = luaL_checklstring(lua, 2, &length);
  // The view is good while the string stays on the Lua stack, which lasts for this call. 'seven'
  // adds 5.
  lua_pushinteger(lua, counter.Count({text, length}));
  return 1;
}

int WatchByHand(lua_State* lua) {
  Counter& counter = CounterAt(lua);
  const auto& object = *static_cast<Handle<GameObject>*>(luaL_checkudata(lua, 2, "HandObject"));
  // The type check proves only that this is a handle; its object may be gone, and Watch would read
  // through it. luaL_error does not come back, so nothing below runs.
  if (!object) return luaL_error(lua, "the GameObject has been destroyed");
  lua_pushinteger(lua, counter.Watch(object));
  return 1;
}

int RepeatByHand(lua_State* lua) {
  Counter& counter = CounterAt(lua);
  const auto amount = static_cast<int>(luaL_checkinteger(lua, 2));
  // An absent or nil third argument gives 1; another value that is no integer raises an error.
  lua_pushinteger(lua, counter.Repeat(amount, static_cast<int>(luaL_optinteger(lua, 3, 1))));
  return 1;
}

// Lua frees the block itself after __gc, so only the destructor runs here. Counter needs no such
// function, as its destructor does nothing.
int DestroyHandle(lua_State* lua) {
  static_cast<Handle<GameObject>*>(lua_touserdata(lua, 1))->~Handle();
  return 0;
}

// The fastest way by hand: __index is a plain table, which leaves no room for properties.
void BindByHand(lua_State* lua, GameObject& target) {
  constexpr luaL_Reg kMethods[] = {{"Add", &AddByHand},
                                   {"Count", &CountByHand},
                                   {"Watch", &WatchByHand},
                                   {"Repeat", &RepeatByHand},
                                   {}};
  // Builds the object in memory that Lua owns. Each call below that sets a field, metatable or
  // global pops what it stores, so the stack ends as it began.
  new (lua_newuserdatauv(lua, sizeof(Counter), 0)) Counter();
  luaL_newmetatable(lua, "HandCounter");
  luaL_newlib(lua, kMethods);
  lua_setfield(lua, -2, "__index");
  lua_setmetatable(lua, -2);
  lua_setglobal(lua, "byHand");

  new (lua_newuserdatauv(lua, sizeof(Handle<GameObject>), 0)) Handle<GameObject>(target);
  luaL_newmetatable(lua, "HandObject");
  lua_pushcfunction(lua, &DestroyHandle);
  // This must come before lua_setmetatable: Lua marks an object for finalizing only if __gc is
  // already in the metatable it is given.
  lua_setfield(lua, -2, "__gc");
  lua_setmetatable(lua, -2);
  lua_setglobal(lua, "targetByHand");
}

// `objects` are the script's values for `object` and `target`.
void Measure(benchmark::State& state, const std::string& objects, const std::string& statement) {
  test::TestApp app;
  script::Interpreter interpreter;
  // Runs for bound benchmarks too, and before the script: kBound finds the object named 'Target'
  // that is created here.
  BindByHand(interpreter.lua(), GameObject::Create("Target"));
  // The script looks its objects up once and keeps them as locals that the returned function
  // captures, so the loop times the statement and not the lookups.
  const script::Value loop =
      interpreter.Run("local object, target = " + objects +
                      "; return function(n) for i = 1, n do " + statement + " end end");
  // What only a first call sets up stays out of the time and of the memory figure.
  loop.Call(1);
  const size_t lua_bytes = interpreter.memory_bytes();
  bench::RunCountingAllocations(state, [&] { loop.Call(kCalls); });
  // Covers all iterations together. It can be negative if Lua collects garbage meanwhile, so both
  // sizes become double before the subtraction, which would wrap around in size_t.
  state.counters["lua_bytes"] =
      static_cast<double>(interpreter.memory_bytes()) - static_cast<double>(lua_bytes);
  state.SetItemsProcessed(state.iterations() * kCalls);
}

constexpr char kByHand[] = "byHand, targetByHand";
constexpr char kBound[] = "Counter(), Engine.GameObject.Find('Target')";

void CallByHand(benchmark::State& state) { Measure(state, kByHand, "object:Add(i)"); }
void CallBound(benchmark::State& state) { Measure(state, kBound, "object:Add(i)"); }
void TextByHand(benchmark::State& state) { Measure(state, kByHand, "object:Count('seven')"); }
void TextBound(benchmark::State& state) { Measure(state, kBound, "object:Count('seven')"); }
void HandleByHand(benchmark::State& state) { Measure(state, kByHand, "object:Watch(target)"); }
void HandleBound(benchmark::State& state) { Measure(state, kBound, "object:Watch(target)"); }
void DefaultByHand(benchmark::State& state) { Measure(state, kByHand, "object:Repeat(i)"); }
void DefaultBound(benchmark::State& state) { Measure(state, kBound, "object:Repeat(i)"); }
void WriteProperty(benchmark::State& state) { Measure(state, kBound, "object.total = i"); }
void CallInherited(benchmark::State& state) {
  // One value for two names leaves `target` nil, which this statement does not use.
  Measure(state, "Engine.GameObject().transform", "object:GetInstanceID()");
}

BENCHMARK(CallByHand);
BENCHMARK(CallBound);
BENCHMARK(TextByHand);
BENCHMARK(TextBound);
BENCHMARK(HandleByHand);
BENCHMARK(HandleBound);
BENCHMARK(DefaultByHand);
BENCHMARK(DefaultBound);
BENCHMARK(WriteProperty);
BENCHMARK(CallInherited);

const bench::Ratio kCall("bound call against one bound by hand", "CallBound", "CallByHand", 1.0);
const bench::Ratio kText("bound call with a text against one by hand", "TextBound", "TextByHand",
                         1.0);
const bench::Ratio kHandle("bound call with a handle against one by hand", "HandleBound",
                           "HandleByHand", 1.0);
const bench::Ratio kDefault("bound call with a default against one by hand", "DefaultBound",
                            "DefaultByHand", 1.0);
// Counted per iteration, that is per 1,000 calls: a single allocation in each call would show as
// 1,000.
const bench::Limit kAllocations("allocations of 1,000 bound calls", "CallBound", "allocations", 0);
const bench::Limit kTextAllocations("allocations of 1,000 bound calls with a text", "TextBound",
                                    "allocations", 0);
const bench::Limit kHandleAllocations("allocations of 1,000 bound calls with a handle",
                                      "HandleBound", "allocations", 0);
const bench::Limit kDefaultAllocations("allocations of 1,000 bound calls with a default",
                                       "DefaultBound", "allocations", 0);
const bench::Limit kGarbage("Lua memory left by bound calls", "CallBound", "lua_bytes", 0);

}  // namespace
