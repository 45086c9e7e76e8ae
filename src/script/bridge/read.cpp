/*
 * Turns values on a Lua stack into C++ values, steered by a Converter that gives the kind, range,
 * class and element types of the target. FitOf only weighs how well a value would suit, while Read
 * writes it and throws a base::Error when it cannot. Both walk nested lists, optionals and records
 * by calling themselves with the element's converter. Values are pushed on the way, so an index
 * has to be absolute: a negative one would point at something else after a push.
 */
#include <algorithm>

#include "base/enum_names.h"
#include "base/error.h"
#include "script/bridge/class_tables.h"
#include "script/bridge/held.h"
#include "script/bridge/list_object.h"
#include "script/bridge/marshal.h"

namespace script::bridge {
namespace {

using Kind = Converter::Kind;

[[noreturn]] void ThrowMismatch(lua_State* lua, int index, const Converter& type) {
  base::Throw("expected {}, got {}", TypeName(type), DescribeValue(lua, index));
}

// A text of digits is no number here, though Lua would convert it.
inline bool ToInteger(lua_State* lua, int index, int64_t min, int64_t max, int64_t& number) {
  // lua_tointegerx also takes a float without a fraction, so 3.0 passes as 3 while 3.5 fails.
  int is_integer = 0;
  number = lua_tointegerx(lua, index, &is_integer);
  return is_integer && number >= min && number <= max && lua_type(lua, index) == LUA_TNUMBER;
}

inline bool ToInteger(lua_State* lua, int index, const Converter& type, int64_t& number) {
  // For an enum, being in range is not enough: with names for 0, 1 and 4, the number 2 lies
  // between but is turned down.
  return ToInteger(lua, index, type.min, type.max, number) &&
         (!type.names || !type.names(type).NameOf(number).empty());
}

// Whether the value is an integer that stands for a value of this type.
bool IsStandIn(lua_State* lua, int index, const Class& type) {
  int64_t number = 0;
  // The 32-bit limits let ReadCopy cast the number to int32_t without losing any of it.
  return type.operations.from_integer && ToInteger(lua, index, INT32_MIN, INT32_MAX, number);
}

const engine::Type* EngineTypeAt(lua_State* lua, int index) {
  if (lua_type(lua, index) == LUA_TSTRING) return engine::Type::Find(TextAt(lua, index));
  const Class* const type = ClassOfTable(lua, index);
  return type ? type->engine_type : nullptr;
}

Fit FitOfObject(lua_State* lua, int index, const Converter& type) {
  if (lua_isnil(lua, index)) return type.kind == Kind::kObject ? kNoFit : kLooseFit;
  if (IsEngineType(*type.class_id)) return EngineTypeAt(lua, index) ? kLooseFit : kNoFit;
  const Class* const wanted = FindClass(*type.class_id);
  if (!wanted) return kNoFit;
  if (const Box* const box = Box::At(lua, index)) {
    // Judged by type alone: an object already destroyed still fits here, and ReadObject is what
    // reports it.
    return box->type->IsA(*wanted) ? kExactFit : kNoFit;
  }
  return type.kind == Kind::kObject && IsStandIn(lua, index, *wanted) ? kLooseFit : kNoFit;
}

Fit FitOfList(lua_State* lua, int index, const Converter& type) {
  const std::optional<lua_Integer> count = PushElements(lua, index);
  if (!count) return kNoFit;
  Fit fit = kExactFit;
  for (lua_Integer position = 1; position <= *count && fit != kNoFit; ++position) {
    lua_rawgeti(lua, -1, position);
    // The worst element decides: for integers, {1, 2.0} fits loosely and {1, "x"} not at all. An
    // empty list stays an exact fit whatever its element type.
    fit = std::min(fit, FitOf(lua, lua_gettop(lua), *type.element));
    lua_pop(lua, 1);
  }
  lua_pop(lua, 1);
  return fit;
}

void ReadCopy(lua_State* lua, int index, const Converter& type, void* value) {
  const Class& wanted = RequireClass(*type.class_id);
  if (wanted.kind != Class::Kind::kValue) base::Throw("a {} cannot be copied", wanted.name);
  if (IsStandIn(lua, index, wanted)) {
    return wanted.operations.from_integer(value, static_cast<int32_t>(lua_tointeger(lua, index)));
  }
  wanted.operations.assign(ReadObject(lua, index, *type.class_id), value);
}

void* ReadObjectOrNil(lua_State* lua, int index, const Converter& type) {
  return lua_isnil(lua, index) ? nullptr : ReadObject(lua, index, *type.class_id);
}

std::shared_ptr<void> ReadShared(lua_State* lua, int index, const Converter& type) {
  void* const address = ReadObjectOrNil(lua, index, type);
  if (!address) return nullptr;
  Box& box = *Box::At(lua, index);
  if (box.type->kind == Class::Kind::kValue) return box.type->operations.clone(address);
  if (box.type->kind != Class::Kind::kShared) base::Throw("a {} cannot be shared", box.type->name);
  // Shares the count of the box's own shared_ptr but points at the address ReadObject found, which
  // can differ from the stored one when the wanted class is a base.
  return {box.payload<std::shared_ptr<void>>(), address};
}

void ReadList(lua_State* lua, int index, const Converter& type, void* value) {
  const std::optional<lua_Integer> count = PushElements(lua, index);
  if (!count && lua_istable(lua, index)) base::Throw("the sequence has a hole");
  if (!count) ThrowMismatch(lua, index, type);
  const auto size = static_cast<size_t>(*count);
  if (type.resize) {
    // Emptying first makes the elements new: otherwise a record element whose table leaves out a
    // field would keep that field from the element that stood there before.
    type.resize(value, 0);
    type.resize(value, size);
  } else if (type.size(value) != size) {
    base::Throw("expected {} elements, got {}", type.size(value), size);
  }
  for (size_t i = 0; i < size; ++i) {
    lua_rawgeti(lua, -1, static_cast<lua_Integer>(i + 1));
    try {
      Read(lua, lua_gettop(lua), *type.element, type.at(value, i));
    } catch (const base::Error& error) {
      // Each level puts its place in front, so a bad field inside a list reads like "element 2:
      // width: expected ...". Only base::Error is caught; Lua's own errors pass through.
      base::Throw("element {}: {}", i + 1, error.what());
    }
    lua_pop(lua, 1);
  }
  lua_pop(lua, 1);
}

// A field that the table leaves out keeps its value.
void ReadRecord(lua_State* lua, int index, const Converter& type, void* value) {
  // Each nested record keeps a field on the stack while it reads deeper, so each asks for its own
  // room.
  luaL_checkstack(lua, LUA_MINSTACK, nullptr);
  const std::vector<engine::Field>& fields = type.shape->fields;
  for (size_t i = 0; i < fields.size(); ++i) {
    PushText(lua, fields[i].name);
    try {
      // The raw read runs no metamethods. type.element runs parallel to the fields, so element[i]
      // has to describe fields[i]; Registry::ConverterOf builds them in that order.
      if (lua_rawget(lua, index) != LUA_TNIL) {
        Read(lua, lua_gettop(lua), type.element[i], fields[i].address(value));
      }
    } catch (const base::Error& error) {
      base::Throw("{}: {}", fields[i].name, error.what());
    }
    lua_pop(lua, 1);
  }
}

void ReadCallback(lua_State* lua, int index, const Converter& type, void* value) {
  const Value function = ValueAccess::Read(lua, index);
  type.set_function(value, function);
  if (function.is_nil()) return;
  PushReferenced(lua, State::Of(lua).functions);
  lua_pushvalue(lua, index);
  // Records the function under the callback's identity, the key by which it can be found again.
  // lua_rawsetp pops the function, which leaves just the table for lua_pop.
  lua_rawsetp(lua, -2, function.identity());
  lua_pop(lua, 1);
}

}  // namespace

Fit FitOf(lua_State* lua, int index, const Converter& type) {
  const int found = lua_type(lua, index);
  const auto exact_if = [](bool fits) { return fits ? kExactFit : kNoFit; };
  switch (type.kind) {
    case Kind::kBool:
      return exact_if(found == LUA_TBOOLEAN);
    case Kind::kInteger:
      if (int64_t number = 0; !ToInteger(lua, index, type, number)) return kNoFit;
      // Lua's integer 3 fits an integer exactly and a double loosely, and 3.0 the other way round,
      // so the two can be told apart.
      return lua_isinteger(lua, index) ? kExactFit : kLooseFit;
    case Kind::kFloat:
    case Kind::kDouble:
      return lua_isinteger(lua, index) ? kLooseFit : exact_if(found == LUA_TNUMBER);
    case Kind::kText:
    case Kind::kTextView:
      return exact_if(found == LUA_TSTRING);
    case Kind::kValue:
      return kLooseFit;
    case Kind::kObject:
    case Kind::kPointer:
    case Kind::kHandle:
    case Kind::kShared:
      return FitOfObject(lua, index, type);
    case Kind::kList:
      return FitOfList(lua, index, type);
    case Kind::kOptional:
      return found == LUA_TNIL ? kLooseFit : FitOf(lua, index, *type.element);
    case Kind::kRecord:
      // The fields are not looked at; a wrong one shows up only in Read.
      return exact_if(found == LUA_TTABLE);
    case Kind::kCallback:
      return found == LUA_TNIL ? kLooseFit : exact_if(found == LUA_TFUNCTION);
  }
  return kNoFit;
}

void Read(lua_State* lua, int index, const Converter& type, void* value) {
  const auto require = [&](int lua_kind) {
    if (lua_type(lua, index) != lua_kind) ThrowMismatch(lua, index, type);
  };
  switch (type.kind) {
    case Kind::kBool:
      require(LUA_TBOOLEAN);
      *static_cast<bool*>(value) = lua_toboolean(lua, index);
      return;
    case Kind::kInteger:
      if (int64_t number = 0; ToInteger(lua, index, type, number))
        return type.set_integer(value, number);
      // Tells a wrong kind of value from one out of range: for 0 to 255, 300 gives "300 is not
      // from 0 to 255", while 2.5 or an unnamed enum number gives the "expected" message.
      if (type.names || !lua_isinteger(lua, index)) ThrowMismatch(lua, index, type);
      base::Throw("{} is not from {} to {}", DescribeValue(lua, index), type.min, type.max);
    case Kind::kFloat:
      require(LUA_TNUMBER);
      *static_cast<float*>(value) = static_cast<float>(lua_tonumber(lua, index));
      return;
    case Kind::kDouble:
      require(LUA_TNUMBER);
      *static_cast<double*>(value) = lua_tonumber(lua, index);
      return;
    case Kind::kText:
      require(LUA_TSTRING);
      *static_cast<std::string*>(value) = TextAt(lua, index);
      return;
    // The view points into Lua's own string, so it holds only as long as Lua keeps that string.
    case Kind::kTextView:
      require(LUA_TSTRING);
      *static_cast<std::string_view*>(value) = TextAt(lua, index);
      return;
    case Kind::kValue:
      *static_cast<Value*>(value) = ValueAccess::Read(lua, index);
      return;
    case Kind::kObject:
      return ReadCopy(lua, index, type, value);
    case Kind::kPointer:
      return type.set_pointer(value, ReadObjectOrNil(lua, index, type));
    case Kind::kHandle:
      return type.set_object(value,
                             static_cast<engine::Object*>(ReadObjectOrNil(lua, index, type)));
    case Kind::kShared:
      return type.set_shared(value, ReadShared(lua, index, type));
    case Kind::kList:
      return ReadList(lua, index, type, value);
    case Kind::kOptional:
      if (lua_isnil(lua, index)) return type.resize(value, 0);
      type.resize(value, 1);
      return Read(lua, index, *type.element, type.at(value, 0));
    case Kind::kRecord:
      require(LUA_TTABLE);
      return ReadRecord(lua, index, type, value);
    case Kind::kCallback:
      if (!lua_isnil(lua, index)) require(LUA_TFUNCTION);
      return ReadCallback(lua, index, type, value);
  }
}

void* ReadObject(lua_State* lua, int index, const ClassId& id) {
  if (IsEngineType(id)) {
    if (const engine::Type* const type = EngineTypeAt(lua, index)) return AddressOf(type);
    if (lua_type(lua, index) == LUA_TSTRING)
      base::Throw("no class is named {}", TextAt(lua, index));
    base::Throw("expected the class of an engine object, got {}", DescribeValue(lua, index));
  }

  const Class& wanted = RequireClass(id);
  if (Box* const box = Box::At(lua, index)) {
    if (void* const address = box->BorrowAs(wanted)) return address;
    // BorrowAs yields null for a destroyed object as well as for one of another class; a missing
    // address singles out the former.
    if (!box->address()) base::Throw("the {} has been destroyed", box->type->name);
  }
  base::Throw("expected {}, got {}", wanted.name, DescribeValue(lua, index));
}

// Boxes and class tables are tried first, as Lua's type name would only say userdata or table. A
// number is shown by value, which the range message in Read relies on.
std::string DescribeValue(lua_State* lua, int index) {
  if (const Box* const box = Box::At(lua, index)) return box->type->name;
  if (const Class* const type = ClassOfTable(lua, index)) return "the class " + type->name;
  if (lua_type(lua, index) == LUA_TNUMBER) return ValueAccess::Read(lua, index).ToString();
  return IsList(lua, index) ? "List" : luaL_typename(lua, index);
}

}  // namespace script::bridge
