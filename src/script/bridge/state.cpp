/*
 * Opens and closes the Lua state and carries errors across its border in both directions.
 * RunProtected calls a C++ body through lua_pcall, where AddTraceback adds the trace to the
 * message and ErrorOf parts the two again for a base::Error. PushError turns an exception into a
 * Lua message.
 */
#include "script/bridge/state.h"

#include "base/error.h"
#include "script/type_info.h"

namespace script::bridge {
namespace {

constexpr std::string_view kTracebackHead = "\nstack traceback:";

struct ProtectedBody {
  void (*run)(const void* body, lua_State* lua);
  const void* body;
};

int RunBody(lua_State* lua) {
  const auto& protected_body = *static_cast<const ProtectedBody*>(lua_touserdata(lua, 1));
  lua_settop(lua, 0);
  protected_body.run(protected_body.body, lua);
  return 0;
}

int AddTraceback(lua_State* lua) {
  luaL_tolstring(lua, 1, nullptr);
  luaL_traceback(lua, lua, "", 1);
  lua_concat(lua, 2);
  return 1;
}

base::Error ErrorOf(std::string_view text) {
  // The last head is taken, since the message can hold an earlier trace that PushError added. A
  // text "boom" with one trace splits right after "boom".
  const size_t split = text.rfind(kTracebackHead);
  if (split == std::string_view::npos) return base::Error(std::string(text));
  return base::Error(std::string(text.substr(0, split)), std::string(text.substr(split + 1)));
}

}  // namespace

State::State() : main_(luaL_newstate()) {
  if (!main_) throw std::bad_alloc();
  *static_cast<State**>(lua_getextraspace(main_)) = this;
  thread = main_;
}

State::~State() {
  // lua_close runs the remaining finalizers, which must already see both flags.
  ended = closing = true;
  lua_close(main_);
}

void State::RunProtected(void (*run)(const void*, lua_State*), const void* body) {
  // Keeps the State alive if the body drops its last other owner.
  const std::shared_ptr<State> running = shared_from_this();
  lua_State* const lua = thread;
  if (!lua_checkstack(lua, 3)) base::Throw("stack overflow");

  const int top = lua_gettop(lua);
  ProtectedBody protected_body{run, body};
  lua_pushcfunction(lua, &AddTraceback);
  lua_pushcfunction(lua, &Entry<RunBody>);
  lua_pushlightuserdata(lua, &protected_body);
  if (lua_pcall(lua, 1, 0, top + 1) == LUA_OK) return lua_settop(lua, top);

  // The text belongs to a Lua string on the stack, so it is copied before the stack is cut back.
  const base::Error error =
      ErrorOf(lua_type(lua, -1) == LUA_TSTRING ? TextAt(lua, -1) : "an error without a message");
  lua_settop(lua, top);
  throw error;
}

void PushError(lua_State* lua, const Member* member, const std::exception& error) {
  std::string message = member ? member->FullName() + ": " + error.what() : error.what();
  if (const std::string_view trace = base::StackTraceOf(error); !trace.empty()) {
    message.append("\n").append(trace);
  }
  lua_settop(lua, 0);
  luaL_where(lua, 1);
  PushText(lua, message);
  lua_concat(lua, 2);
}

void SetRawField(lua_State* lua, std::string_view name) {
  PushText(lua, name);
  // lua_rawset wants the key below the value.
  lua_insert(lua, -2);
  lua_rawset(lua, -3);
}

void SealMetatable(lua_State* lua, std::string_view type_name) {
  for (const char* const field : {"__metatable", "__name"}) {
    PushText(lua, type_name);
    SetRawField(lua, field);
  }
}

}  // namespace script::bridge
