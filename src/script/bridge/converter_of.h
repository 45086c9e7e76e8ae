/*
 * Works out at compile time how a C++ type crosses between C++ and scripts, and keeps the answer
 * as a constant Converter. A specialisation of Conversion picks the kind and fills in captureless
 * lambdas that work on untyped storage. Lists, optionals and callbacks point to the constants of
 * the types inside them, so a nested type is described by following those pointers. For calls,
 * kSignature gathers the converters of the result and parameters, while kThunk gives a typed
 * function one untyped entry.
 */
#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/callback.h"
#include "base/enum_names.h"
#include "script/converter.h"
#include "script/value.h"

// Derives the descriptions of converter.h from C++ types.
namespace script::bridge {

using Kind = Converter::Kind;

// The general case is an object of a bound class; the cases below are all the others.
template <class T>
struct Conversion {
  static_assert(std::is_class_v<T>, "this type cannot cross to scripts");
  using IsObject = void;
  // Leaves bytes, construct and destroy unset, because an object's size and operations come from
  // its bound class at run time, as ValueOperations in dispatch.cpp shows.
  static constexpr Converter Make() { return {.kind = Kind::kObject, .class_id = &kClassId<T>}; }
};

// Holds for types that fall through to the general Conversion, since no specialisation declares
// IsObject. Adding a specialisation therefore also changes how Pass and ResultOf treat its type.
template <class T>
concept BoundObject = requires {
  typename Conversion<std::remove_cvref_t<T>>::IsObject;
};

template <class T>
inline constexpr Converter kConverter = Conversion<T>::Make();

// Scalars get no construct or destroy, and MakeBlank zeroes their bytes instead; a std::string
// gets both.
template <class T>
constexpr Converter Stored(Kind kind) {
  // Scratch aligns its places to max_align_t and no further, so a type with stricter alignment
  // could land on a wrong address.
  static_assert(alignof(T) <= alignof(std::max_align_t));
  Converter type{.kind = kind, .bytes = sizeof(T)};
  if constexpr (!std::is_scalar_v<T>) {
    type.construct = [](void* value) { new (value) T(); };
    type.destroy = [](void* value) { static_cast<T*>(value)->~T(); };
  }
  return type;
}

template <class T, Kind kKind>
struct PlainConversion {
  static constexpr Converter Make() { return Stored<T>(kKind); }
};

// clang-format off
template <> struct Conversion<bool> : PlainConversion<bool, Kind::kBool> {};
template <> struct Conversion<float> : PlainConversion<float, Kind::kFloat> {};
template <> struct Conversion<double> : PlainConversion<double, Kind::kDouble> {};
template <> struct Conversion<std::string> : PlainConversion<std::string, Kind::kText> {};
template <> struct Conversion<std::string_view> : PlainConversion<std::string_view, Kind::kTextView> {};
template <> struct Conversion<Value> : PlainConversion<Value, Kind::kValue> {};
// clang-format on

template <class T>
requires std::is_integral_v<T> || std::is_enum_v<T>
struct Conversion<T> {
  static constexpr Converter Make() {
    using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                               std::type_identity<T>>::type;
    using Limits = std::numeric_limits<Number>;
    Converter type = Stored<T>(Kind::kInteger);
    type.min = Limits::min();
    // The range must fit int64_t, so a 64-bit unsigned type is cut at INT64_MAX; uint32_t has 32
    // digits and keeps its own 4294967295.
    type.max = Limits::digits < 64 ? static_cast<int64_t>(Limits::max()) : INT64_MAX;
    if constexpr (base::NamedEnum<T>) {
      type.names = [](const Converter&) -> const base::EnumNames& { return NamesOf(T()); };
    }
    type.get_integer = [](const void* v) {
      return static_cast<int64_t>(*static_cast<const T*>(v));
    };
    // Narrows without a check: the caller has to hold the number to min and max first, or 300
    // written to a uint8_t would become 44.
    type.set_integer = [](void* v, int64_t n) { *static_cast<T*>(v) = static_cast<T>(n); };
    return type;
  }
};

template <class T>
struct Conversion<T*> {
  static_assert(BoundObject<T>, "only objects pass by pointer: take a reference or a string_view");
  static constexpr Converter Make() {
    Converter type = Stored<T*>(Kind::kPointer);
    type.class_id = &kClassId<std::remove_const_t<T>>;
    type.get_pointer = [](const void* v) { return AddressOf(*static_cast<T* const*>(v)); };
    type.set_pointer = [](void* v, void* to) { *static_cast<T**>(v) = FromAddress<T>(to); };
    return type;
  }
};

template <class T>
struct Conversion<engine::Handle<T>> {
  static constexpr Converter Make() {
    using Handle = engine::Handle<T>;
    Converter type = Stored<Handle>(Kind::kHandle);
    type.class_id = &kClassId<T>;
    type.get_object = [](const void* v) -> engine::Object* {
      return static_cast<const Handle*>(v)->get();
    };
    // The downcast is unchecked: the caller must already know that the object is a T, or null.
    type.set_object = [](void* v, engine::Object* object) {
      *static_cast<Handle*>(v) = static_cast<T*>(object);
    };
    return type;
  }
};

template <class T, class Pointer>
struct SharedConversion {
  static constexpr Converter Make() {
    using Plain = std::remove_const_t<T>;
    Converter type = Stored<Pointer>(Kind::kShared);
    type.class_id = &kClassId<Plain>;
    // Hands out an owner without its const. A weak pointer is locked, so the result is empty once
    // the object is gone and otherwise keeps it alive while in use.
    type.get_shared = [](const void* v) -> std::shared_ptr<void> {
      if constexpr (std::is_same_v<Pointer, std::weak_ptr<T>>) {
        return std::const_pointer_cast<Plain>(static_cast<const Pointer*>(v)->lock());
      } else {
        return std::const_pointer_cast<Plain>(*static_cast<const Pointer*>(v));
      }
    };
    // Casting back from void adjusts no address, so the pointer must have been stored as a T and
    // not as a base at another address.
    type.set_shared = [](void* v, const std::shared_ptr<void>& object) {
      *static_cast<Pointer*>(v) = std::static_pointer_cast<T>(object);
    };
    return type;
  }
};

template <class T>
struct Conversion<std::shared_ptr<T>> : SharedConversion<T, std::shared_ptr<T>> {};
template <class T>
struct Conversion<std::weak_ptr<T>> : SharedConversion<T, std::weak_ptr<T>> {};

template <class List>
struct ListConversion {
  static constexpr Converter Make() {
    Converter type = Stored<List>(Kind::kList);
    type.element = &kConverter<typename List::value_type>;
    type.size = [](const void* v) { return static_cast<const List*>(v)->size(); };
    // Gives the element's own address, through which the element's converter can work in place.
    // The address holds until the list is resized, and the index must be below size.
    type.at = [](void* v, size_t index) -> void* { return &(*static_cast<List*>(v))[index]; };
    if constexpr (requires(List list) { list.resize(0); } &&
                  std::is_default_constructible_v<typename List::value_type>) {
      type.resize = [](void* v, size_t size) { static_cast<List*>(v)->resize(size); };
    }
    return type;
  }
};

template <class T>
struct Conversion<std::vector<T>> : ListConversion<std::vector<T>> {};
template <class T, size_t kSize>
struct Conversion<std::array<T, kSize>> : ListConversion<std::array<T, kSize>> {};

// A list that C++ keeps and no longer changes. While it lives, a script sees it as one list, so
// that `==` holds between two reads; what a script passes in becomes a new list.
template <class T>
struct Conversion<std::shared_ptr<const std::vector<T>>> {
  static constexpr Converter Make() {
    using List = std::vector<T>;
    using Pointer = std::shared_ptr<const List>;
    Converter type = Stored<Pointer>(Kind::kList);
    type.element = &kConverter<T>;
    type.get_shared = [](const void* v) -> std::shared_ptr<void> {
      return std::const_pointer_cast<List>(*static_cast<const Pointer*>(v));
    };
    // A null pointer counts as an empty list, so no index is valid for it.
    type.size = [](const void* v) -> size_t {
      const Pointer& list = *static_cast<const Pointer*>(v);
      return list ? list->size() : 0;
    };
    // The const is cast away to fill a list that resize has just made, which was created
    // non-const. Writing to one that C++ already shares would change it for its other holders.
    type.at = [](void* v, size_t index) -> void* {
      return &const_cast<List&>(**static_cast<Pointer*>(v))[index];
    };
    type.resize = [](void* v, size_t size) {
      *static_cast<Pointer*>(v) = std::make_shared<List>(size);
    };
    return type;
  }
};

// Presented as a list of at most one element: an empty optional has size 0, a filled one size 1,
// and the index is ignored. Resizing to anything but 0 puts in a default T, ready to be
// overwritten.
template <class T>
struct Conversion<std::optional<T>> {
  static constexpr Converter Make() {
    using Optional = std::optional<T>;
    Converter type = Stored<Optional>(Kind::kOptional);
    type.element = &kConverter<T>;
    type.size = [](const void* v) -> size_t {
      return static_cast<const Optional*>(v)->has_value();
    };
    type.at = [](void* v, size_t) -> void* { return &**static_cast<Optional*>(v); };
    type.resize = [](void* v, size_t size) {
      *static_cast<Optional*>(v) = size == 0 ? Optional() : Optional(T());
    };
    return type;
  }
};

// A result as it waits to be pushed: a pointer for a reference to an object, otherwise a copy.
template <class R>
struct ResultOf {
  using Type = std::remove_cvref_t<R>;
};
template <BoundObject T>
struct ResultOf<T&> {
  using Type = T*;
};

template <class R>
inline constexpr const Converter* kResult = &kConverter<typename ResultOf<R>::Type>;
template <>
inline constexpr const Converter* kResult<void> = nullptr;

// Ends with a spare element, because an array cannot be empty.
template <class... Args>
inline constexpr Signature::Parameter kParameters[] = {
    {&kConverter<std::remove_cvref_t<Args>>,
     std::is_lvalue_reference_v<Args> && !std::is_const_v<std::remove_reference_t<Args>>}...,
    {}};

// Counts the arguments alone and so leaves out the spare element. For void(int&, const
// std::string&) it spans two parameters, the first flagged as changeable and the second not.
template <class R, class... Args>
inline constexpr Signature kSignature{kResult<R>, {kParameters<Args...>, sizeof...(Args)}};

// Objects belong to the script and are never moved from; all else is the call's own copy.
template <class Arg>
decltype(auto) Pass(void* argument) {
  using T = std::remove_cvref_t<Arg>;
  // An object passed by value also comes out as an lvalue, so the parameter is copied from it and
  // the script's object stays intact. A std::string by value is moved out of the call's storage.
  if constexpr (std::is_lvalue_reference_v<Arg> || BoundObject<T>) {
    return *FromAddress<T>(argument);
  } else {
    return std::move(*static_cast<T*>(argument));
  }
}

template <class Function, class R, class Indices, class... Args>
struct Invoker;

template <class Function, class R, size_t... kIndex, class... Args>
struct Invoker<Function, R, std::index_sequence<kIndex...>, Args...> {
  // The result is built in raw memory by placement new, so the caller must provide the room and
  // destroy the value afterwards.
  static void Invoke(const void* target, [[maybe_unused]] void* const* arguments, void* result) {
    const Function& function = *static_cast<const Function*>(target);
    using Result = typename ResultOf<R>::Type;
    if constexpr (std::is_void_v<R>) {
      function(Pass<Args>(arguments[kIndex])...);
    } else if constexpr (std::is_reference_v<R> && std::is_pointer_v<Result> &&
                         !std::is_pointer_v<std::remove_cvref_t<R>>) {
      // A reference to an object is kept as its address. The last condition shuts out a reference
      // to a pointer, such as T* const&, whose Result is a pointer already and is copied below.
      new (result) Result(&function(Pass<Args>(arguments[kIndex])...));
    } else {
      new (result) Result(function(Pass<Args>(arguments[kIndex])...));
    }
  }
};

template <class Function, class R, class... Args>
inline constexpr Thunk kThunk =
    &Invoker<Function, R, std::index_sequence_for<Args...>, Args...>::Invoke;

// Leaves `result` as it is when the function answers nil or its interpreter has ended.
void CallScript(const Value& function, const Signature& signature, void* const* arguments,
                void* result);

template <class R, class... Args>
struct Conversion<base::Callback<R(Args...)>> {
  static_assert(!std::is_same_v<R, std::string_view>, "a script's result must be copied");
  using Callback = base::Callback<R(Args...)>;

  struct ScriptFunction {
    R operator()(const std::remove_reference_t<Args>&... arguments) const {
      void* const addresses[] = {AddressOf(&arguments)..., nullptr};
      if constexpr (std::is_void_v<R>) {
        CallScript(function, kSignature<R, Args...>, addresses, nullptr);
      } else {
        // Starts from the default because CallScript may leave it alone: an int callback whose
        // script answers nil returns 0.
        R result{};
        CallScript(function, kSignature<R, Args...>, addresses, &result);
        return result;
      }
    }

    Value function;
  };

  static constexpr Converter Make() {
    Converter type = Stored<Callback>(Kind::kCallback);
    type.signature = &kSignature<R, Args...>;
    type.invoke = kThunk<Callback, R, Args...>;
    // An empty Value clears the callback, so that C++ can test for it, instead of wrapping a
    // function that is not there.
    type.set_function = [](void* v, const Value& function) {
      *static_cast<Callback*>(v) =
          function ? Callback(ScriptFunction{function}, function.identity()) : Callback();
    };
    type.identity = [](const void* v) { return static_cast<const Callback*>(v)->identity(); };
    type.clone = [](const void* v) -> std::shared_ptr<void> {
      return std::make_shared<Callback>(*static_cast<const Callback*>(v));
    };
    return type;
  }
};

}  // namespace script::bridge
