#pragma once

#include <memory>
#include <string>

#include "script/bridge/state.h"
#include "script/value.h"

namespace script::bridge {

// What a Value shares with its copies, when it is more than a number.
struct Held {
  Held() = default;
  ~Held();
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;

  // Null when the value came from C++ or its interpreter has ended.
  std::shared_ptr<State> LiveState() const;

  std::string text;

  bool from_script = false;
  std::weak_ptr<State> state;
  int reference = LUA_NOREF;  // into the registry of `state`
  const void* identity = nullptr;

  // An object. Its class is looked up late, because bindings make Values as they register.
  const ClassId* class_id = nullptr;
  const engine::Type* engine_type = nullptr;
  engine::Handle<engine::Object> handle;
  std::shared_ptr<void> owner;  // points at the object as a `class_id`; empty for a singleton
};

// Moves Values to and from a Lua stack.
struct ValueAccess {
  static Value Read(lua_State* lua, int index);

  // Throws for a table or a function of another interpreter.
  static void Push(lua_State* lua, const Value& value);

  static const Held* HeldOf(const Value& value) { return value.held_.get(); }
  static int64_t IntegerOf(const Value& value) { return value.integer_; }  // also of a boolean
  static double FloatOf(const Value& value) { return value.float_; }
};

}  // namespace script::bridge
