#pragma once

#include <lua.hpp>

#include <cstdint>
#include <vector>

namespace script {
struct Member;
}

namespace script::bridge {

// A class's named members, found by the address of the Lua string that names them, which is
// cheaper than a lookup in the class's member table. Lua keeps one string of each short text, and
// the member table keeps these alive, so a key at the same address is the same name. A key that
// is missed (a long name, a number, a name the class does not have) goes to the member table.
class MemberCache {
 public:
  struct Found {
    const void* name = nullptr;
    lua_CFunction method = nullptr;  // a method's own C function, when it has one
    const Member* member = nullptr;  // null when the name is missed
  };

  MemberCache() = default;  // to be replaced before it is searched
  explicit MemberCache(size_t count);

  // `name` as lua_topointer gives it.
  void Add(const void* name, lua_CFunction method, const Member& member);

  [[gnu::always_inline]] const Found& Find(const void* name) const {
    size_t at = SlotOf(name);
    while (slots_[at].name != name && slots_[at].name) at = (at + 1) & mask_;
    return slots_[at];  // the empty slot for null, which names no member
  }

 private:
  [[gnu::always_inline]] size_t SlotOf(const void* name) const {
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(name) * 0x9E3779B97F4A7C15u) >> shift_);
  }

  // Never full, so that a search ends at an empty slot.
  std::vector<Found> slots_;
  size_t mask_ = 0;
  int shift_ = 0;
};

}  // namespace script::bridge
