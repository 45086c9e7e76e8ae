#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/class_id.h"

namespace script {

namespace bridge {
struct Held;
struct ValueAccess;
}  // namespace bridge

// Any Lua value, kept from C++. Tables, functions and objects keep their identity. A table or a
// function belongs to its interpreter: once that has ended it is empty, and calling it does
// nothing. Script errors arrive as base::Error, with the Lua traceback. For the main thread only.
class Value {
 public:
  enum class Kind {
    kNil,
    kBool,
    kInteger,
    kFloat,
    kText,
    kObject,
    kList,
    kTable,
    kFunction,
    kOther
  };
  struct Entry;

  Value() = default;
  Value(std::nullptr_t) {}
  Value(std::same_as<bool> auto flag) : kind_(Kind::kBool), integer_(flag) {}
  template <class T>
  requires(std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>)) Value(T number)
      : kind_(Kind::kInteger), integer_(static_cast<int64_t>(number)) {}
  Value(std::floating_point auto number) : kind_(Kind::kFloat), float_(number) {}
  Value(std::string text);
  Value(std::string_view text) : Value(std::string(text)) {}
  Value(const char* text) : Value(std::string(text)) {}

  // Objects of bound classes; an empty or destroyed one gives nil.
  template <EngineObject T>
  Value(T* object) : Value(OfEngineObject(object)) {}
  template <EngineObject T>
  Value(T& object) : Value(&object) {}
  template <class T>
  Value(const engine::Handle<T>& object) : Value(object.get()) {}
  template <class T>
  Value(const std::shared_ptr<T>& object)
      : Value(OfObject(kClassId<std::remove_const_t<T>>, AddressOf(object.get()), object)) {}

  // A copy of a bound value type, such as a vector.
  template <class T>
  static Value Copy(const T& value) {
    return std::make_shared<T>(value);
  }

  Kind kind() const { return kind_; }
  bool is_nil() const { return kind_ == Kind::kNil; }
  bool is_number() const { return kind_ == Kind::kInteger || kind_ == Kind::kFloat; }
  bool is_text() const { return kind_ == Kind::kText; }
  bool is_table() const { return kind_ == Kind::kTable; }
  bool is_function() const { return kind_ == Kind::kFunction; }

  // As in Lua: true unless nil or false.
  explicit operator bool() const { return kind_ == Kind::kBool ? integer_ != 0 : !is_nil(); }

  // As a bool, a number, an enumeration, a std::string, a Handle, a shared_ptr (both empty for nil)
  // or a bound value type. Throws when it is something else.
  template <class T>
  T As() const {
    return Convert(static_cast<T*>(nullptr));
  }
  template <class T>
  T Or(T if_nil) const {
    return is_nil() ? if_nil : As<T>();
  }

  // Null unless this is a live object of that class or of one below it.
  template <class T>
  T* GetIf() const {
    return FromAddress<T>(FindObject(kClassId<T>));
  }

  const Class* bound_class() const;  // null unless this is an object
  std::string TypeName() const;      // an object's full class name, or Lua's name of the type
  std::string ToString() const;      // as Lua's tostring

  // These act as they do in a script, metatables included. Reading from nil gives nil.
  Value Get(const Value& key) const;
  Value GetPath(std::string_view dotted_path) const;
  void Set(const Value& key, const Value& value) const;

  // A sequence's or a list's elements, in order.
  std::vector<Value> Elements() const;

  // A table's entries: numbers ascending, then texts in byte order, then any other keys.
  std::vector<Entry> Entries() const;

  // Answer the first result. Calling nil does nothing; a method that is missing is an error.
  template <class... Args>
  Value Call(Args&&... arguments) const {
    return CallWith(std::initializer_list<Value>{Value(std::forward<Args>(arguments))...});
  }
  template <class... Args>
  Value CallMethod(std::string_view name, Args&&... arguments) const {
    return MethodNamed(name).Call(*this, std::forward<Args>(arguments)...);
  }
  Value CallWith(std::span<const Value> arguments) const;

  // As Lua's rawequal, except that value types compare by content.
  bool operator==(const Value& other) const;
  size_t Hash() const;
  const void* identity() const;  // null for nil, booleans, numbers and texts

 private:
  friend struct bridge::ValueAccess;

  static Value OfEngineObject(const engine::Object* object);
  static Value OfObject(const ClassId& id, void* address, std::shared_ptr<const void> owner);

  bool Convert(bool*) const;
  std::string Convert(std::string*) const;
  template <class T>
  engine::Handle<T> Convert(engine::Handle<T>*) const {
    return is_nil() ? nullptr : FromAddress<T>(RequireObject(kClassId<T>));
  }
  template <class T>
  std::shared_ptr<T> Convert(std::shared_ptr<T>*) const {
    if (is_nil()) return nullptr;
    T* const object = FromAddress<T>(RequireObject(kClassId<std::remove_const_t<T>>));
    return {RequireOwner(), object};
  }
  template <class T>
  T Convert(T*) const {
    if constexpr (std::is_floating_point_v<T>) {
      return static_cast<T>(RequireNumber());
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(As<std::underlying_type_t<T>>());
    } else if constexpr (std::is_integral_v<T>) {
      using Limits = std::numeric_limits<T>;
      return static_cast<T>(RequireInteger(Limits::min(), Limits::max()));
    } else {
      return *FromAddress<T>(RequireObject(kClassId<T>));
    }
  }

  double RequireNumber() const;
  int64_t RequireInteger(int64_t min, uint64_t max) const;
  void* FindObject(const ClassId& id) const;
  void* RequireObject(const ClassId& id) const;
  const std::shared_ptr<void>& RequireOwner() const;
  Value MethodNamed(std::string_view name) const;

  Kind kind_ = Kind::kNil;
  union {
    int64_t integer_ = 0;
    double float_;
  };
  std::shared_ptr<const bridge::Held> held_;
};

struct Value::Entry {
  Value key;
  Value value;
};

}  // namespace script

template <>
struct std::hash<script::Value> {
  size_t operator()(const script::Value& value) const { return value.Hash(); }
};
