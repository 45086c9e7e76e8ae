#include "script/interpreter.h"

#include "script/bridge/class_tables.h"
#include "script/bridge/held.h"
#include "script/bridge/libraries.h"
#include "script/bridge/list_object.h"

namespace script {
namespace {

using bridge::ValueAccess;

int NewWeakTable(lua_State* lua) {
  lua_newtable(lua);
  lua_newtable(lua);
  bridge::PushText(lua, "v");
  bridge::SetRawField(lua, "__mode");
  lua_setmetatable(lua, -2);
  return luaL_ref(lua, LUA_REGISTRYINDEX);
}

// The value that `push` leaves on top.
template <class Push>
Value Make(bridge::State& state, const Push& push) {
  Value value;
  state.Protect([&](lua_State* lua) {
    push(lua);
    value = ValueAccess::Read(lua, -1);
  });
  return value;
}

}  // namespace

Interpreter::Interpreter() : state_(std::make_shared<bridge::State>()) {
  state_->Protect([this](lua_State* lua) {
    state_->objects = NewWeakTable(lua);
    state_->functions = NewWeakTable(lua);
    state_->lists = NewWeakTable(lua);
    bridge::OpenLibraries(lua);
    bridge::OpenLists(lua);
    bridge::OpenClasses(lua);
  });
}

Interpreter::~Interpreter() { state_->ended = true; }

void Interpreter::AddLoader(ModuleLoader loader) { state_->loaders.push_back(std::move(loader)); }

Value Interpreter::Run(std::string_view source, std::string_view chunk_name) {
  return Make(*state_, [&](lua_State* lua) {
    bridge::LoadText(lua, source, "=" + std::string(chunk_name));
    lua_call(lua, 0, 1);
  });
}

Value Interpreter::globals() const {
  return Make(*state_, [](lua_State* lua) { lua_pushglobaltable(lua); });
}

Value Interpreter::NewTable() const {
  return Make(*state_, [](lua_State* lua) { lua_newtable(lua); });
}

Value Interpreter::Adopt(const Value& value) const {
  return Make(*state_, [&](lua_State* lua) { ValueAccess::Push(lua, value); });
}

void Interpreter::Tick() {
  state_->Protect([](lua_State* lua) { lua_gc(lua, LUA_GCSTEP, 0); });
}

// An object with a finalizer is freed only by the cycle after the one that finalizes it.
void Interpreter::CollectGarbage() {
  state_->Protect([](lua_State* lua) {
    lua_gc(lua, LUA_GCCOLLECT);
    lua_gc(lua, LUA_GCCOLLECT);
  });
}

size_t Interpreter::memory_bytes() const {
  return static_cast<size_t>(lua_gc(lua(), LUA_GCCOUNT)) * 1024 +
         static_cast<size_t>(lua_gc(lua(), LUA_GCCOUNTB));
}

lua_State* Interpreter::lua() const { return state_->thread; }

}  // namespace script
