#include <lua.hpp>

#include "script/binding.h"
#include "script/interpreter.h"
#include "support/engine/test_app.h"
#include "support/ratio.h"

namespace {

constexpr int kCalls = 1000;

// It has a property too, so that the bridge has to tell methods from properties as it always does.
struct Counter {
  int Add(int amount) { return total = (total + amount) % 1000; }
  int total = 0;
};

SCRIPT_BINDINGS(Bench) {
  bind.Class<Counter>("Counter")
      .Constructor<>()
      .Method("Add", &Counter::Add)
      .Field("total", &Counter::total);
}

int AddByHand(lua_State* lua) {
  Counter& counter = *static_cast<Counter*>(luaL_checkudata(lua, 1, "HandCounter"));
  lua_pushinteger(lua, counter.Add(static_cast<int>(luaL_checkinteger(lua, 2))));
  return 1;
}

// The fastest way by hand: __index is a plain table, which leaves no room for properties.
void BindByHand(lua_State* lua) {
  new (lua_newuserdatauv(lua, sizeof(Counter), 0)) Counter();
  luaL_newmetatable(lua, "HandCounter");
  lua_newtable(lua);
  lua_pushcfunction(lua, &AddByHand);
  lua_setfield(lua, -2, "Add");
  lua_setfield(lua, -2, "__index");
  lua_setmetatable(lua, -2);
  lua_setglobal(lua, "byHand");
}

void Measure(benchmark::State& state, const std::string& object, const std::string& statement) {
  test::TestApp app;
  script::Interpreter interpreter;
  BindByHand(interpreter.lua());
  const script::Value loop =
      interpreter.Run("local object = " + object + "; return function(n) for i = 1, n do " +
                      statement + " end end");
  loop.Call(1);
  const size_t lua_bytes = interpreter.memory_bytes();
  bench::RunCountingAllocations(state, [&] { loop.Call(kCalls); });
  state.counters["lua_bytes"] =
      static_cast<double>(interpreter.memory_bytes()) - static_cast<double>(lua_bytes);
  state.SetItemsProcessed(state.iterations() * kCalls);
}

void CallByHand(benchmark::State& state) { Measure(state, "byHand", "object:Add(i)"); }
void CallBound(benchmark::State& state) { Measure(state, "Counter()", "object:Add(i)"); }
void WriteProperty(benchmark::State& state) { Measure(state, "Counter()", "object.total = i"); }
void CallInherited(benchmark::State& state) {
  Measure(state, "Engine.GameObject().transform", "object:GetInstanceID()");
}

BENCHMARK(CallByHand);
BENCHMARK(CallBound);
BENCHMARK(WriteProperty);
BENCHMARK(CallInherited);

const bench::Ratio kCall("bound call against one bound by hand", "CallBound", "CallByHand", 1.25);
const bench::Limit kAllocations("allocations of 1,000 bound calls", "CallBound", "allocations", 0);
const bench::Limit kGarbage("Lua memory left by bound calls", "CallBound", "lua_bytes", 0);

}  // namespace
