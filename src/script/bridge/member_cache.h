#pragma once

#include <lua.hpp>

#include <bit>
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
  struct Slot {
    const void* name;
    lua_CFunction method;  // of a method that has a C function of its own; null for other members
  };
  static_assert(std::has_single_bit(sizeof(Slot)));  // so that masking an offset aligns it

  MemberCache() = default;  // to be replaced before it is searched
  explicit MemberCache(size_t count);

  // `name` as lua_topointer gives it.
  void Add(const void* name, lua_CFunction method, const Member& member);

  // The slot of the name, or an empty one, whose member is null.
  [[gnu::always_inline]] const Slot& Find(const void* name) const {
    uintptr_t at = reinterpret_cast<uintptr_t>(name);
    for (;;) {
      at &= byte_mask_;
      const auto* const bytes = reinterpret_cast<const char*>(slots_.data());
      const Slot& slot = *reinterpret_cast<const Slot*>(bytes + at);
      if (slot.name == name) [[likely]]
        return slot;
      if (!slot.name) return slot;
      at += sizeof(Slot);
    }
  }

  const Member* member(const Slot& slot) const { return members_[&slot - slots_.data()]; }

 private:
  // Never full, so that a search ends at an empty slot. A name's slot is taken from the bits of
  // its address above the alignment of allocations.
  std::vector<Slot> slots_;
  std::vector<const Member*> members_;
  uintptr_t byte_mask_ = 0;  // of an offset into slots_
};

}  // namespace script::bridge
