#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "script/converter.h"
#include "script/value.h"

namespace engine {
struct Field;
}

// Everything that scripts can reach. Built from the linked bindings on first use; constant after.
namespace script {

struct Parameter {
  enum class Passing { kIn, kInOut, kOut };

  const Converter* type;
  Passing passing = Passing::kIn;
  bool may_be_left_out = false;
  Value default_value;
};

struct Overload {
  static constexpr size_t kMaxParameters = 32;

  const Converter* result() const { return callable.signature->result; }

  Callable callable;
  bool has_self = false;  // the object is then the first parameter
  std::vector<Parameter> parameters;

  // Of the arguments that a script passes, the object included.
  int required_count = 0;
  int accepted_count = 0;
  bool has_outputs = false;

  // For the member list: the names of what a script passes, without the object, and of what it
  // gets back, where the binding gives them.
  std::vector<std::string_view> parameter_names;
  std::vector<std::string_view> result_names;
  std::string_view summary;

  // What a script passes, without the object, and what it gets back.
  int input_count() const;
  int output_count() const;
};

struct Member {
  enum class Kind { kConstructor, kMethod, kOperator, kProperty, kField, kEvent, kConstant };

  // What `overloads` holds for a property or an indexer, and for an event.
  enum { kGetter, kSetter };
  enum { kAdd, kRemove, kClear };

  std::string FullName() const;
  bool is_static() const;
  bool readable() const;
  bool writable() const;

  // What a property or a field holds, or the handler of an event; null for any other member.
  const Converter* value_type() const;

  Kind kind;
  std::string name;
  const Class* owner;  // the class that declares it
  std::vector<Overload> overloads;

  const engine::Field* field = nullptr;  // kField: declared to the engine, not bound
  const Converter* field_type = nullptr;
  Value constant;

  // For the member list, of a member that is no function; a function's is in each overload.
  std::string_view summary;
};

// What the bridge can do to the objects of a class. Null where the class does not allow it.
struct ClassOperations {
  // Value types
  size_t bytes = 0;
  void (*construct)(void* object) = nullptr;
  void (*copy_construct)(const void* from, void* to) = nullptr;
  void (*assign)(const void* from, void* to) = nullptr;
  void (*destroy)(void* object) = nullptr;  // null when trivial
  std::shared_ptr<void> (*clone)(const void* object) = nullptr;
  bool (*equal)(const void* a, const void* b) = nullptr;
  void (*from_integer)(void* to, int32_t number) = nullptr;

  // Other classes
  const void* (*identity)(void* object) = nullptr;
  std::shared_ptr<void> (*share)(void* object) = nullptr;
  void* (*instance)() = nullptr;
};

struct Class {
  enum class Kind { kEngine, kShared, kSingleton, kValue, kStatic, kModule, kEnumeration };

  // A step of inheritance. Null where the address stays as it is.
  struct Link {
    const Class* other;
    void* (*cast)(void* address);
  };

  static constexpr std::string_view kConstructorName = "()";
  static constexpr std::string_view kIndexerName = "[]";

  const Member* Find(std::string_view member_name) const;
  bool IsA(const Class& other) const;

  // The same object as one of its bases; null when `base` is none of them.
  void* Upcast(void* address, const Class& base) const;

  Kind kind = Kind::kStatic;
  std::string name;  // in full: "Vek.TZ.TzLight"
  size_t index = 0;  // in Classes()
  ClassId id;
  const engine::Type* engine_type = nullptr;
  ClassOperations operations;

  std::vector<Link> bases;
  std::vector<Link> derived;  // their casts answer null for an object of another class

  // Inherited ones too. Operators go by Lua's names: "__add".
  std::map<std::string_view, const Member*> members;

  const base::EnumNames* enumeration = nullptr;  // of a kEnumeration
};

// By name.
const std::vector<const Class*>& Classes();
const Class* FindClass(std::string_view full_name);
const Class* FindClass(const ClassId& id);
const Class& ClassOf(const engine::Type& type);

// As documentation and errors write it: "integer", "list of Engine.Vector3", "CList.DragMode"; an
// enumeration that is not bound goes by its C++ name.
std::string TypeName(const Converter& type);

// "(integer, [boolean]) -> string, integer", without the object, or with the names the binding
// gives: "(id: integer, [now: boolean]) -> name: string, count: integer".
std::string Describe(const Overload& overload);

// A line for each member that takes or answers a class which no linked binding offers.
std::vector<std::string> UnusableMembers();

}  // namespace script
