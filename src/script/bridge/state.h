#pragma once

#include <exception>
#include <lua.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "script/bridge/member_cache.h"
#include "script/interpreter.h"

namespace script {
struct Member;
}

// Lua is built as C++, so its errors are exceptions that unwind our frames. Ours must never reach
// it, nor its errors the engine: Lua enters C++ only through Enter, and C++ enters Lua only through
// State::Protect.
namespace script::bridge {

struct Box;

// An interpreter's lua_State and what the bridge keeps beside it. Every call into Lua shares in
// owning it, so it is closed only when no script is running.
class State : public std::enable_shared_from_this<State> {
 public:
  State();
  ~State();
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  static State& Of(lua_State* lua) { return **static_cast<State**>(lua_getextraspace(lua)); }

  // Runs `body(lua)` on an empty stack. Any error becomes a base::Error with the traceback.
  template <class Body>
  void Protect(const Body& body) {
    RunProtected(
        [](const void* erased, lua_State* lua) { (*static_cast<const Body*>(erased))(lua); },
        &body);
  }

  // The thread that called into C++ last. Calls back into Lua go on from there, which keeps Lua's
  // count of nested C calls, and so its guard of the C stack, true.
  lua_State* thread = nullptr;

  bool ended = false;    // its Interpreter is gone
  bool closing = false;  // the last finalizers are running

  // Calls of bound members that are running. While any is, C++ may hold objects that only a script
  // keeps, so their finalizers wait.
  int calls = 0;

  std::vector<Interpreter::ModuleLoader> loaders;

  // References into Lua's registry.
  int objects = LUA_NOREF;         // weak: identity -> the object's one userdata
  int functions = LUA_NOREF;       // weak: a callback's identity -> its function
  int lists = LUA_NOREF;           // weak: a shared list's address -> its one list
  int class_of_table = LUA_NOREF;  // class table -> Class*
  int list_metatable = LUA_NOREF;
  std::vector<int> class_tables;  // these three by Class::index
  std::vector<int> metatables;
  std::vector<MemberCache> member_caches;  // made with the metatable

 private:
  void RunProtected(void (*run)(const void* body, lua_State* lua), const void* body);

  lua_State* main_;
};

// Replaces the stack with the error's message, which names the member when there is one.
void PushError(lua_State* lua, const Member* member, const std::exception& error);

// Runs `body`, which answers its number of results, as a C function that Lua has called.
template <class Body>
[[gnu::always_inline]] inline int Enter(lua_State* lua, const Member* member, const Body& body) {
  struct Scope {
    ~Scope() {
      state.thread = outer_thread;
      state.calls -= counted;
    }
    State& state;
    lua_State* outer_thread;
    int counted;
  };
  // Only a member is given objects.
  const int counted = member ? 1 : 0;
  State& state = State::Of(lua);
  state.calls += counted;
  const Scope scope{state, std::exchange(state.thread, lua), counted};
  try {
    return body();
  } catch (const std::exception& error) {
    PushError(lua, member, error);
  }
  return lua_error(lua);
}

// A lua_CFunction of a function that may throw.
template <int (*kFunction)(lua_State*)>
int Entry(lua_State* lua) {
  return Enter(lua, nullptr, [lua] { return kFunction(lua); });
}

inline void PushReferenced(lua_State* lua, int reference) {
  lua_rawgeti(lua, LUA_REGISTRYINDEX, reference);
}

inline void PushText(lua_State* lua, std::string_view text) {
  lua_pushlstring(lua, text.data(), text.size());
}

// For a value that is a string.
inline std::string_view TextAt(lua_State* lua, int index) {
  size_t length = 0;
  const char* const text = lua_tolstring(lua, index, &length);
  return {text, length};
}

// Sets a field of the table on top, without metamethods, to the value above it.
void SetRawField(lua_State* lua, std::string_view name);

// Keeps scripts from the metatable on top, and gives its objects' type a name.
void SealMetatable(lua_State* lua, std::string_view type_name);

}  // namespace script::bridge
