#pragma once

#include <lua.hpp>

#include <tuple>

#include "base/enum_names.h"
#include "script/bridge/box.h"
#include "script/bridge/converter_of.h"
#include "script/bridge/dispatch.h"
#include "script/bridge/held.h"
#include "script/bridge/marshal.h"

// The quick way of a call, made for each signature whose parameters are all numbers, booleans,
// texts, objects, pointers to objects or handles. It reads what is just what the parameters take,
// fills in defaults that need no conversion, and pushes the result and the numbers, booleans and
// texts that it hands back, all with the types known. For
// anything else it gives way to the full way, which converts by description and raises the errors.
namespace script::bridge {

// The object at `index`, when it is a live one of the class or of one below it. The class is bound,
// or the overload would have no quick way.
[[gnu::always_inline]] inline void* Borrow(lua_State* lua, int index, const ClassId& id) {
  Box* const box = Box::At(lua, index);
  return box ? box->BorrowAs(*id.bound) : nullptr;
}

// How the quick way holds an argument of type T: Read from the stack, or Fill from a default.
// Either answers false where the full way must convert. The object of a method never `takes_nil`.
template <class T>
struct QuickArgument;

template <class T>
concept Integer = (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

template <Integer T>
struct QuickArgument<T> {
  using Storage = T;
  [[gnu::always_inline]] static bool Fits(int64_t number) {
    return number >= kConverter<T>.min && number <= kConverter<T>.max;
  }
  [[gnu::always_inline]] static bool Read(lua_State* lua, int index, bool, T& value) {
    if (!lua_isinteger(lua, index)) return false;
    const int64_t number = lua_tointeger(lua, index);
    if (!Fits(number)) return false;
    if constexpr (base::NamedEnum<T>) {
      if (NamesOf(T()).NameOf(number).empty()) return false;
    }
    value = static_cast<T>(number);
    return true;
  }
  static bool Fill(const Value& given, T& value) {
    if (given.kind() != Value::Kind::kInteger || !Fits(ValueAccess::IntegerOf(given))) return false;
    value = static_cast<T>(ValueAccess::IntegerOf(given));
    return true;
  }
};

template <>
struct QuickArgument<bool> {
  using Storage = bool;
  [[gnu::always_inline]] static bool Read(lua_State* lua, int index, bool, bool& value) {
    if (!lua_isboolean(lua, index)) return false;
    value = lua_toboolean(lua, index);
    return true;
  }
  static bool Fill(const Value& given, bool& value) {
    if (given.kind() != Value::Kind::kBool) return false;
    value = ValueAccess::IntegerOf(given) != 0;
    return true;
  }
};

template <class T>
requires std::is_floating_point_v<T>
struct QuickArgument<T> {
  using Storage = T;
  [[gnu::always_inline]] static bool Read(lua_State* lua, int index, bool, T& value) {
    if (lua_type(lua, index) != LUA_TNUMBER) return false;
    value = static_cast<T>(lua_tonumber(lua, index));
    return true;
  }
  static bool Fill(const Value& given, T& value) {
    if (!given.is_number()) return false;
    value = static_cast<T>(given.kind() == Value::Kind::kFloat
                               ? ValueAccess::FloatOf(given)
                               : static_cast<double>(ValueAccess::IntegerOf(given)));
    return true;
  }
};

// A text is copied only for a parameter that takes a std::string.
template <class Text>
struct TextArgument {
  using Storage = Text;
  [[gnu::always_inline]] static bool Read(lua_State* lua, int index, bool, Text& value) {
    if (lua_type(lua, index) != LUA_TSTRING) return false;
    value = TextAt(lua, index);
    return true;
  }
  static bool Fill(const Value& given, Text& value) {
    if (!given.is_text()) return false;
    value = ValueAccess::HeldOf(given)->text;
    return true;
  }
};

template <>
struct QuickArgument<std::string> : TextArgument<std::string> {};
template <>
struct QuickArgument<std::string_view> : TextArgument<std::string_view> {};

// An object that the script holds, or a copy of a value type that a default holds; either is passed
// as it is, and never moved from.
template <BoundObject T>
struct QuickArgument<T> {
  using Storage = T*;
  [[gnu::always_inline]] static bool Read(lua_State* lua, int index, bool, T*& value) {
    value = FromAddress<T>(Borrow(lua, index, kClassId<T>));
    return value;
  }
  static bool Fill(const Value& given, T*& value) {
    const Held* const held = ValueAccess::HeldOf(given);
    if (given.kind() != Value::Kind::kObject || held->class_id != &kClassId<T>) return false;
    value = FromAddress<T>(held->owner.get());
    return value;
  }
};

// A pointer and a handle both take nil, and a nil default.
template <class Pointer, class T>
struct NullableArgument {
  using Storage = Pointer;
  [[gnu::always_inline]] static bool Read(lua_State* lua, int index, bool takes_nil,
                                          Pointer& value) {
    if (takes_nil && lua_isnil(lua, index)) return true;
    T* const object = FromAddress<T>(Borrow(lua, index, kClassId<T>));
    value = object;
    return object;
  }
  static bool Fill(const Value& given, Pointer&) { return given.is_nil(); }
};

template <BoundObject T>
struct QuickArgument<T*> : NullableArgument<T*, std::remove_const_t<T>> {};
template <class T>
struct QuickArgument<engine::Handle<T>> : NullableArgument<engine::Handle<T>, T> {};

// A callback goes the quick way only when it is left out or nil: a function needs converting.
template <class R, class... Args>
struct QuickArgument<base::Callback<R(Args...)>> {
  using Storage = base::Callback<R(Args...)>;
  [[gnu::always_inline]] static bool Read(lua_State* lua, int index, bool, Storage&) {
    return lua_isnil(lua, index);
  }
  static bool Fill(const Value& given, Storage&) { return given.is_nil(); }
};

template <class Arg>
using QuickStorage = typename QuickArgument<std::remove_cvref_t<Arg>>::Storage;

template <class Arg>
concept QuickParameter = requires {
  typename QuickStorage<Arg>;
};

// Objects are passed as the script holds them; all else is the call's own value.
template <class Arg>
[[gnu::always_inline]] inline decltype(auto) PassQuick(QuickStorage<Arg>& stored) {
  if constexpr (BoundObject<std::remove_cvref_t<Arg>>) {
    return *stored;
  } else if constexpr (std::is_lvalue_reference_v<Arg>) {
    return (stored);
  } else {
    return std::move(stored);
  }
}

template <class R, class Call>
[[gnu::always_inline]] inline int PushQuick(lua_State* lua, const Call& call) {
  using Plain = std::remove_cvref_t<R>;
  if constexpr (std::is_void_v<R>) {
    call();
    return 0;
  } else if constexpr (std::is_same_v<Plain, bool>) {
    lua_pushboolean(lua, call());
  } else if constexpr (std::is_integral_v<Plain> || std::is_enum_v<Plain>) {
    lua_pushinteger(lua, static_cast<lua_Integer>(call()));
  } else if constexpr (std::is_floating_point_v<Plain>) {
    lua_pushnumber(lua, call());
  } else if constexpr (std::is_same_v<Plain, std::string> ||
                       std::is_same_v<Plain, std::string_view>) {
    PushText(lua, call());
  } else {
    using Result = typename ResultOf<R>::Type;
    if constexpr (std::is_reference_v<R> && std::is_pointer_v<Result> &&
                  !std::is_pointer_v<Plain>) {
      const Result result = &call();
      Push(lua, *kResult<R>, &result);
    } else {
      const Result result = call();
      Push(lua, *kResult<R>, &result);
    }
  }
  return 1;
}

// A parameter that the script passes in and gets back after the result: a number, a boolean or a
// text taken by non-const reference. The overload keeps its quick way only when every parameter it
// hands back is one of these (see CompleteOverload).
template <class Arg>
concept HandedBack =
    std::is_lvalue_reference_v<Arg> && !std::is_const_v<std::remove_reference_t<Arg>> &&
    (Integer<std::remove_cvref_t<Arg>> || std::is_same_v<std::remove_cvref_t<Arg>, bool> ||
     std::is_floating_point_v<std::remove_cvref_t<Arg>> ||
     std::is_same_v<std::remove_cvref_t<Arg>, std::string>);

template <class Arg>
[[gnu::always_inline]] inline int PushHandedBack(lua_State* lua, const QuickStorage<Arg>& value) {
  using Plain = std::remove_cvref_t<Arg>;
  if constexpr (!HandedBack<Arg>) {
    return 0;
  } else if constexpr (std::is_same_v<Plain, bool>) {
    lua_pushboolean(lua, value);
  } else if constexpr (Integer<Plain>) {
    lua_pushinteger(lua, static_cast<lua_Integer>(value));
  } else if constexpr (std::is_floating_point_v<Plain>) {
    lua_pushnumber(lua, value);
  } else {
    PushText(lua, value);
  }
  return 1;
}

// The argument at `at`, counted from 0, or its default when the script leaves it out.
template <class Arg>
[[gnu::always_inline]] inline bool Take(lua_State* lua, int at, int count, const Overload& overload,
                                        QuickStorage<Arg>& value) {
  using Argument = QuickArgument<std::remove_cvref_t<Arg>>;
  if (at < count) return Argument::Read(lua, at + 1, at > 0 || !overload.has_self, value);
  return Argument::Fill(overload.parameters[at].default_value, value);
}

// Some arguments are left out, and their defaults are taken instead.
template <class... Args, size_t... kAt>
[[gnu::always_inline]] inline bool TakeWithDefaults(
    [[maybe_unused]] lua_State* lua, int count, const Overload& overload,
    [[maybe_unused]] std::tuple<QuickStorage<Args>...>& values, std::index_sequence<kAt...>) {
  return count >= overload.required_count && count < static_cast<int>(sizeof...(Args)) &&
         (Take<Args>(lua, static_cast<int>(kAt), count, overload, std::get<kAt>(values)) && ...);
}

template <class Function, class R, class... Args, size_t... kAt>
[[gnu::always_inline]] inline int QuickInvoke(lua_State* lua, const Member& member,
                                              const Overload& overload,
                                              std::index_sequence<kAt...> at) {
  return Enter(
      lua, &member, [&]() __attribute__((always_inline)) {
        std::tuple<QuickStorage<Args>...> values;
        const int count = lua_gettop(lua);
        const bool taken =
            count == static_cast<int>(sizeof...(Args))
                ? (QuickArgument<std::remove_cvref_t<Args>>::Read(
                       lua, kAt + 1, kAt > 0 || !overload.has_self, std::get<kAt>(values)) &&
                   ...)
                : TakeWithDefaults<Args...>(lua, count, overload, values, at);
        if (!taken) return CallInFull(lua, member, overload);
        const Function& function = *reinterpret_cast<const Function*>(overload.callable.target);
        const int results = PushQuick<R>(lua, [&]() -> decltype(auto) {
          return function(PassQuick<Args>(std::get<kAt>(values))...);
        });
        constexpr int kHandedBack = (0 + ... + (HandedBack<Args> ? 1 : 0));
        if constexpr (kHandedBack == 0) {
          return results;
        } else {
          // Lua leaves LUA_MINSTACK free slots to a C function, beyond its arguments.
          if constexpr (kHandedBack + 1 > LUA_MINSTACK) {
            luaL_checkstack(lua, kHandedBack + 1, nullptr);
          }
          // A comma fold, as the operands of + may be evaluated in any order.
          int pushed = results;
          ((pushed += PushHandedBack<Args>(lua, std::get<kAt>(values))), ...);
          return pushed;
        }
      });
}

template <class Function, class R, class... Args>
int QuickInvoke(lua_State* lua, const Member& member, const Overload& overload) {
  return QuickInvoke<Function, R, Args...>(lua, member, overload,
                                           std::index_sequence_for<Args...>());
}

// Null for a signature that has no quick way.
template <class Function, class R, class... Args>
constexpr QuickCall QuickCallOf() {
  if constexpr ((QuickParameter<Args> && ...)) {
    return &QuickInvoke<Function, R, Args...>;
  } else {
    return nullptr;
  }
}

}  // namespace script::bridge
