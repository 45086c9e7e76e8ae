/*
 * Turns Lua values into Values that C++ may keep, and back. Read copies numbers, booleans and
 * texts outright and fills a Held for the rest. An object is held in the way its class kind
 * allows, while a value-type copy, a table, a function or a list is also pinned in the Lua
 * registry. Push tries that registry reference first, then the engine handle, then the class. The
 * last share to go gives the reference up.
 */
#include "script/bridge/held.h"

#include "base/error.h"
#include "script/bridge/box.h"
#include "script/bridge/list_object.h"
#include "script/bridge/registry.h"

namespace script::bridge {
namespace {

void HoldObject(Held& held, Box& box) {
  const Class& type = *box.type;
  held.class_id = &type.id;
  held.engine_type = type.engine_type;
  if (type.kind == Class::Kind::kEngine) {
    held.handle = box.payload<engine::Handle<engine::Object>>();
    held.identity = held.handle.identity();
  } else if (type.kind == Class::Kind::kShared) {
    // Shares ownership with the payload but points at box.object, the address that Push hands on
    // to PushObject.
    held.owner = {box.payload<std::shared_ptr<void>>(), box.object};
    held.identity = IdentityOf(type, box.object);
  } else if (type.kind == Class::Kind::kValue) {
    // A separate copy with no identity, so Read also pins the userdata: its own interpreter gets
    // that userdata back, another gets the copy.
    held.owner = type.operations.clone(box.object);
  } else {
    // A singleton: owner stays empty, and Push asks operations.instance() for the object.
    held.identity = &type;
  }
}

Value::Kind KindAt(lua_State* lua, int index) {
  if (lua_istable(lua, index)) return Value::Kind::kTable;
  if (lua_isfunction(lua, index)) return Value::Kind::kFunction;
  return IsList(lua, index) ? Value::Kind::kList : Value::Kind::kOther;
}

}  // namespace

Held::~Held() {
  if (reference == LUA_NOREF) return;
  const std::shared_ptr<State> live = LiveState();
  // A destructor can run at any stack depth, and luaL_unref needs room to work. lua_checkstack
  // answers false where luaL_checkstack would raise.
  if (live && lua_checkstack(live->thread, 2))
    luaL_unref(live->thread, LUA_REGISTRYINDEX, reference);
}

std::shared_ptr<State> Held::LiveState() const {
  std::shared_ptr<State> live = state.lock();
  return live && !live->ended ? std::move(live) : nullptr;
}

Value ValueAccess::Read(lua_State* lua, int index) {
  switch (lua_type(lua, index)) {
    case LUA_TNONE:
    case LUA_TNIL:
      return {};
    case LUA_TBOOLEAN:
      return lua_toboolean(lua, index) != 0;
    case LUA_TNUMBER:
      return lua_isinteger(lua, index) ? Value(lua_tointeger(lua, index))
                                       : Value(lua_tonumber(lua, index));
    case LUA_TSTRING:
      return TextAt(lua, index);
    default:
      break;
  }

  const auto held = std::make_shared<Held>();
  held->from_script = true;
  held->state = State::Of(lua).weak_from_this();
  Value value;
  value.held_ = held;
  if (Box* const box = Box::At(lua, index); box && box->object) {
    value.kind_ = Value::Kind::kObject;
    HoldObject(*held, *box);
    // Any object but a copy finds its userdata again by its identity.
    if (held->identity) return value;
  } else {
    value.kind_ = KindAt(lua, index);
  }
  // The reference taken below keeps the object alive, so its address cannot pass to another one
  // meanwhile.
  held->identity = lua_topointer(lua, index);
  lua_pushvalue(lua, index);
  held->reference = luaL_ref(lua, LUA_REGISTRYINDEX);
  return value;
}

void ValueAccess::Push(lua_State* lua, const Value& value) {
  switch (value.kind_) {
    case Value::Kind::kNil:
      return lua_pushnil(lua);
    case Value::Kind::kBool:
      return lua_pushboolean(lua, value.integer_ != 0);
    case Value::Kind::kInteger:
      return lua_pushinteger(lua, value.integer_);
    case Value::Kind::kFloat:
      return lua_pushnumber(lua, value.float_);
    case Value::Kind::kText:
      return PushText(lua, value.held_->text);
    default:
      break;
  }

  // Allocating may run a finalizer, and that may change `value`.
  const std::shared_ptr<const Held> held = value.held_;
  const std::shared_ptr<State> home = held->state.lock();
  // A reference is a bare number that has its meaning in one registry, hence the test of the
  // interpreter.
  if (held->reference != LUA_NOREF && home.get() == &State::Of(lua)) {
    PushReferenced(lua, held->reference);
  } else if (held->engine_type) {
    PushHandle(lua, ClassOf(*held->engine_type), held->handle);
  } else if (held->class_id) {
    const Class& type = RequireClass(*held->class_id);
    PushObject(lua, type, held->owner ? held->owner.get() : type.operations.instance(),
               held->owner);
  } else if (home && !home->ended) {
    // A table or a function has no other form to pass in. Once its interpreter has ended, nil is
    // pushed instead.
    base::Throw("a {} cannot pass from one interpreter to another", value.TypeName());
  } else {
    lua_pushnil(lua);
  }
}

}  // namespace script::bridge
