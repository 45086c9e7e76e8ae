/*
 * Keeps Lua values on the C++ side: nil, booleans and numbers sit inline in the value, while
 * texts, objects, tables and functions hang on a shared Held record. Typed conversions throw when
 * the kind or class does not fit. Work inside Lua passes through InInterpreterOf, which pushes the
 * value into its own interpreter and runs a short body there, so a result keeps its default once
 * that interpreter has ended. Equality and Hash work from identity or from a class's own
 * comparison, and must agree with each other.
 */
#include "script/value.h"

#include <algorithm>
#include <optional>

#include "base/error.h"
#include "base/text.h"
#include "script/bridge/box.h"
#include "script/bridge/held.h"
#include "script/bridge/list_object.h"
#include "script/bridge/registry.h"

namespace script {
namespace {

using bridge::Held;
using bridge::ValueAccess;

// Runs `body` with the value at index 1, unless its interpreter has ended.
template <class Body>
void InInterpreterOf(const Value& value, const Body& body) {
  const Held* const held = ValueAccess::HeldOf(value);
  if (!held || !held->from_script)
    base::Throw("a {} cannot be indexed or called", value.TypeName());
  // The local shared_ptr keeps the state alive until the body returns. Once the interpreter has
  // ended, the body is skipped without an error.
  if (const std::shared_ptr<bridge::State> state = held->LiveState()) {
    state->Protect([&](lua_State* lua) {
      ValueAccess::Push(lua, value);
      body(lua);
    });
  }
}

// Needs a Held with engine_type or class_id set. A destroyed engine object keeps its type but
// gives a null address, which is why FindObject tests the address.
bridge::ObjectRef ObjectOf(const Held& held) {
  if (held.engine_type) return {&ClassOf(*held.engine_type), held.handle.get()};
  const Class& type = bridge::RequireClass(*held.class_id);
  return bridge::MostDerived(type, held.owner ? held.owner.get() : type.operations.instance());
}

std::optional<int64_t> ExactInteger(double number) {
  // The range test comes first because casting a double outside int64_t is undefined; its negated
  // form turns NaN away too. After it, 3.0 survives the trip to 3 and back, while 2.5 becomes 2,
  // differs and gives nothing.
  if (!(number >= -0x1p63 && number < 0x1p63)) return std::nullopt;
  const auto integer = static_cast<int64_t>(number);
  return static_cast<double>(integer) == number ? std::optional(integer) : std::nullopt;
}

bool KeyBefore(const Value& a, const Value& b) {
  const auto rank = [](const Value& key) { return key.is_number() ? 0 : key.is_text() ? 1 : 2; };
  if (rank(a) != rank(b)) return rank(a) < rank(b);
  if (a.is_text()) return ValueAccess::HeldOf(a)->text < ValueAccess::HeldOf(b)->text;
  return a.is_number() && a.As<double>() < b.As<double>();
}

}  // namespace

Value::Value(std::string text) : kind_(Kind::kText) {
  auto held = std::make_shared<Held>();
  held->text = std::move(text);
  held_ = std::move(held);
}

Value Value::OfEngineObject(const engine::Object* object) {
  Value value;
  if (!object || !object->alive()) return value;
  auto held = std::make_shared<Held>();
  held->engine_type = &object->type();
  held->handle = const_cast<engine::Object*>(object);
  // Recorded now, while the object is alive, so that identity() still answers after it has been
  // destroyed.
  held->identity = held->handle.identity();
  value.kind_ = Kind::kObject;
  value.held_ = std::move(held);
  return value;
}

Value Value::OfObject(const ClassId& id, void* address, std::shared_ptr<const void> owner) {
  Value value;
  if (!address) return value;
  auto held = std::make_shared<Held>();
  held->class_id = &id;
  // Shares the owner's count but points at `address`. The id above is kept by pointer, so it must
  // outlive the value.
  held->owner = std::shared_ptr<void>(std::move(owner), address);
  value.kind_ = Kind::kObject;
  value.held_ = std::move(held);
  return value;
}

bool Value::Convert(bool*) const {
  if (kind_ != Kind::kBool) base::Throw("expected boolean, got {}", TypeName());
  return integer_ != 0;
}

std::string Value::Convert(std::string*) const {
  if (!is_text()) base::Throw("expected string, got {}", TypeName());
  return held_->text;
}

double Value::RequireNumber() const {
  if (!is_number()) base::Throw("expected number, got {}", TypeName());
  return kind_ == Kind::kFloat ? float_ : static_cast<double>(integer_);
}

int64_t Value::RequireInteger(int64_t min, uint64_t max) const {
  if (!is_number()) base::Throw("expected integer, got {}", TypeName());
  const std::optional<int64_t> integer = kind_ == Kind::kFloat ? ExactInteger(float_) : integer_;
  // A plain comparison with the unsigned `max` would turn -1 into 18446744073709551615 and reject
  // it; std::cmp_greater does not. For int8_t, 3.0 gives 3, while 2.5 and 300 throw.
  if (!integer || *integer < min || std::cmp_greater(*integer, max)) {
    base::Throw("expected an integer from {} to {}, got {}", min, max, ToString());
  }
  return *integer;
}

void* Value::FindObject(const ClassId& id) const {
  if (kind_ != Kind::kObject) return nullptr;
  if (held_->class_id == &id && held_->owner) return held_->owner.get();
  const Class* const wanted = FindClass(id);
  const bridge::ObjectRef object = ObjectOf(*held_);
  return wanted && object.address ? object.type->Upcast(object.address, *wanted) : nullptr;
}

void* Value::RequireObject(const ClassId& id) const {
  if (void* const address = FindObject(id)) return address;
  if (held_ && held_->engine_type && !held_->handle)
    base::Throw("the {} has been destroyed", TypeName());
  base::Throw("expected {}, got {}", bridge::RequireClass(id).name, TypeName());
}

const std::shared_ptr<void>& Value::RequireOwner() const {
  if (!held_->owner) base::Throw("a {} is not a shared object", TypeName());
  return held_->owner;
}

const Class* Value::bound_class() const {
  return kind_ == Kind::kObject ? ObjectOf(*held_).type : nullptr;
}

std::string Value::TypeName() const {
  // Indexed by Kind, so the order must follow the enum; integers and floats both read "number".
  constexpr const char* kNames[] = {"nil",    "boolean", "number", "number",   "string",
                                    "object", "List",    "table",  "function", "userdata"};
  return kind_ == Kind::kObject ? bound_class()->name : kNames[static_cast<size_t>(kind_)];
}

std::string Value::ToString() const {
  switch (kind_) {
    case Kind::kNil:
      return "nil";
    case Kind::kBool:
      return integer_ ? "true" : "false";
    case Kind::kInteger:
      return std::to_string(integer_);
    case Kind::kText:
      return held_->text;
    case Kind::kFloat: {
      const std::string text = fmt::format("{:.14g}", float_);
      // Digits alone would look like an integer, so 3 becomes 3.0; 0.5, 1e+20 and inf contain
      // other characters and stay as they are.
      return text.find_first_not_of("-0123456789") == std::string::npos ? text + ".0" : text;
    }
    default:
      break;
  }
  std::string text = TypeName();
  if (!held_->LiveState()) return text;
  InInterpreterOf(*this, [&](lua_State* lua) {
    luaL_tolstring(lua, 1, nullptr);
    text = bridge::TextAt(lua, -1);
  });
  return text;
}

Value Value::Get(const Value& key) const {
  Value found;
  if (is_nil()) return found;
  InInterpreterOf(*this, [&](lua_State* lua) {
    ValueAccess::Push(lua, key);
    lua_gettable(lua, 1);
    found = ValueAccess::Read(lua, -1);
  });
  return found;
}

Value Value::GetPath(std::string_view dotted_path) const {
  Value found = *this;
  // Each part is a text key, so "a.1" looks for "1" and not the integer 1. Once a part is missing,
  // the remaining steps read from nil and give nil.
  for (const std::string_view key : base::Split(dotted_path, ".")) found = found.Get(key);
  return found;
}

void Value::Set(const Value& key, const Value& value) const {
  InInterpreterOf(*this, [&](lua_State* lua) {
    ValueAccess::Push(lua, key);
    ValueAccess::Push(lua, value);
    lua_settable(lua, 1);
  });
}

std::vector<Value> Value::Elements() const {
  std::vector<Value> elements;
  if (is_nil()) return elements;
  InInterpreterOf(*this, [&](lua_State* lua) {
    const std::optional<lua_Integer> count = bridge::PushElements(lua, 1);
    if (!count) base::Throw("expected a sequence without holes, got {}", TypeName());
    for (lua_Integer position = 1; position <= *count; ++position) {
      lua_rawgeti(lua, 2, position);
      elements.push_back(ValueAccess::Read(lua, -1));
      lua_pop(lua, 1);
    }
  });
  return elements;
}

std::vector<Value::Entry> Value::Entries() const {
  std::vector<Entry> entries;
  if (is_nil()) return entries;
  if (!is_table()) base::Throw("expected table, got {}", TypeName());
  InInterpreterOf(*this, [&](lua_State* lua) {
    for (lua_pushnil(lua); lua_next(lua, 1); lua_pop(lua, 1)) {
      entries.push_back({ValueAccess::Read(lua, -2), ValueAccess::Read(lua, -1)});
    }
  });
  // lua_next gives no fixed order; the stable sort leaves keys that are neither numbers nor texts
  // as they came.
  std::ranges::stable_sort(entries, &KeyBefore, &Entry::key);
  return entries;
}

Value Value::MethodNamed(std::string_view name) const {
  Value method = Get(name);
  // With the interpreter ended, Get finds nothing under any name, so nil goes back and the call
  // does nothing instead of throwing.
  if (method.is_nil() && held_ && held_->LiveState()) {
    base::Throw("the {} has no method '{}'", TypeName(), name);
  }
  return method;
}

Value Value::CallWith(std::span<const Value> arguments) const {
  Value result;
  if (is_nil()) return result;
  InInterpreterOf(*this, [&](lua_State* lua) {
    const int count = static_cast<int>(arguments.size());
    luaL_checkstack(lua, count + LUA_MINSTACK, nullptr);
    for (const Value& argument : arguments) ValueAccess::Push(lua, argument);
    // The function lies at index 1, right below its arguments. Asking for one result makes Lua
    // fill in nil when there is none and drop extras.
    lua_call(lua, count, 1);
    result = ValueAccess::Read(lua, -1);
  });
  return result;
}

const void* Value::identity() const {
  if (!held_ || is_text()) return nullptr;
  if (held_->identity) return held_->identity;
  const Class* const type = FindClass(*held_->class_id);
  return type ? bridge::IdentityOf(*type, held_->owner.get()) : held_->owner.get();
}

bool Value::operator==(const Value& other) const {
  if (kind_ == Kind::kInteger && other.kind_ == Kind::kFloat) return other == *this;
  if (kind_ == Kind::kFloat && other.kind_ == Kind::kInteger) {
    // Compares exactly instead of widening the integer: 9007199254740993 would round to
    // 9007199254740992.0 and seem equal to it.
    return ExactInteger(float_) == other.integer_;
  }
  if (kind_ != other.kind_) return false;
  if (kind_ == Kind::kFloat) return float_ == other.float_;
  if (!held_) return integer_ == other.integer_;
  if (is_text()) return held_->text == other.held_->text;
  if (identity() == other.identity()) return true;

  const Class* const type = held_->owner ? FindClass(*held_->class_id) : nullptr;
  return type && type->operations.equal && other.bound_class() == type &&
         type->operations.equal(held_->owner.get(), other.held_->owner.get());
}

size_t Value::Hash() const {
  // Integers hash as doubles because 2 == 2.0 must give equal hashes.
  if (is_number()) return std::hash<double>()(RequireNumber());
  if (is_text()) return std::hash<std::string>()(held_->text);
  if (!held_) return static_cast<size_t>(integer_);
  const Class* const type = held_->owner ? FindClass(*held_->class_id) : nullptr;
  // Where content decides equality, objects at different addresses can be equal, so values of the
  // class share one hash and operator== tells them apart.
  return std::hash<const void*>()(type && type->operations.equal ? type : identity());
}

}  // namespace script
