#pragma once

#include <string_view>

#include "script/value.h"

namespace script {

// The bound class whose table this is, or null.
const Class* ClassOfTable(const Value& table);

// How a script derives from a C++ class: it gives a table of hooks, the `type`. Each object gets a
// table of its own as the hooks' `self`, through which they reach what the type holds and the
// object's bound members, and in which they keep whatever else they assign.
// That table holds the object, so an object that keeps its extension must clear it to be freed.
class Extension {
 public:
  Extension() = default;
  Extension(Value type, const Value& object);

  const Value& type() const { return type_; }
  const Value& self() const { return self_; }

  // Does nothing when the type has no such hook.
  template <class... Args>
  void Call(std::string_view hook, const Args&... arguments) const {
    const Extension running = *this;
    running.type_.Get(hook).Call(running.self_, arguments...);
  }

 private:
  Value type_;
  Value self_;
};

}  // namespace script
