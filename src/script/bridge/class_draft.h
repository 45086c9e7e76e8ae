#pragma once

#include <array>
#include <deque>
#include <vector>

#include "script/type_info.h"

namespace script {

// Values for a function's last parameters, which scripts may then leave out. Give it after Out.
struct Defaults {
  template <class... Args>
  explicit Defaults(const Args&... arguments) : values{ValueOf(arguments)...} {}

  std::vector<Value> values;

 private:
  template <class T>
  static Value ValueOf(const T& argument) {
    if constexpr (std::is_constructible_v<Value, const T&>) {
      return argument;
    } else {
      return Value::Copy(argument);
    }
  }
};

// A non-const reference to anything but an object is in-out. This makes such parameters out only:
// all of them, or those at the given positions, counted from 0 without the object.
struct Out {
  template <class... Positions>
  explicit Out(Positions... at) : positions{at...} {}

  std::vector<int> positions;
};

// What the member list says of a member: the names of what it takes, then after "->" those of
// what it answers where it answers more than one, and one line of what it does, with units and
// the value that means none where they matter.
//   Doc("camp, x, y -> uid, x, y", "Makes a sprite; lengths in thousandths")
//   Doc("Whether the light shines")  for a property, or a function that takes nothing
struct Doc {
  constexpr explicit Doc(const char* summary) : summary(summary) {}
  constexpr Doc(const char* names, const char* summary) : names(names), summary(summary) {}

  std::string_view names;
  std::string_view summary;
};

namespace bridge {

class Registry;

// What the bindings have said of one class so far. Any number of files may add to it.
class ClassDraft {
 public:
  struct Base {
    const ClassId* id;
    void* (*upcast)(void* address);
    void* (*downcast)(void* address);  // null when the base is not polymorphic
  };

  void Name(const char* full_name, Class::Kind kind, const ClassOperations& operations);
  void AddBase(const Base& base) { bases_.push_back(base); }
  void AddFunction(Member::Kind kind, std::string_view name, bool has_self,
                   const Callable& callable);
  void AddProperty(std::string_view name, bool has_self, const Callable& getter,
                   const Callable& setter);
  void AddEvent(const char* name, bool has_self, const std::array<Callable, 3>& callables);
  void AddConstant(std::string_view name, Value value);
  void MakeSingleton(void* (*instance)());

  // To the function added last.
  void Apply(const Defaults& defaults);
  void Apply(const Out& out);
  void Apply(const Doc& doc);

  // To the member added last, which is no function.
  void Describe(const Doc& doc);

  // To a field that the engine type declares.
  void DescribeField(std::string_view name, const Doc& doc);

  Class& result() { return class_; }

 private:
  friend class Registry;

  Member& MemberNamed(std::string_view name, Member::Kind kind);

  Class class_;
  std::vector<Base> bases_;
  std::deque<Member> members_;
  std::vector<std::pair<std::string_view, Doc>> field_docs_;
  Member* last_member_ = nullptr;
  Overload* last_function_ = nullptr;
  bool linked_ = false;
};

// Finds a function's in-out parameters and counts its arguments, once all classes are known.
// Throws where the names that the binding gives do not count what the function takes or answers.
void CompleteOverload(Overload& overload, std::string_view member, const Registry& registry);
Overload MakeOverload(const Callable& callable, bool has_self);

}  // namespace bridge
}  // namespace script
