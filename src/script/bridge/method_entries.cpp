#include "script/bridge/method_entries.h"

#include <array>
#include <unordered_map>
#include <utility>

#include "script/bridge/dispatch.h"

// Lua gives a C function nothing but the stack, and reading an upvalue costs a call as dear as
// checking an argument. So each method has a C function of its own, one of a fixed set, which
// finds its member by its number. When they are all taken, methods get closures instead.
namespace script::bridge {
namespace {

constexpr size_t kEntryCount = 4096;

struct Entry {
  QuickCall call;
  const Member* member;
  const Overload* overload;
};

std::array<Entry, kEntryCount> entries;  // for the whole process, as the Registry is

int CallChosen(lua_State* lua, const Member& member, const Overload&) {
  return CallMember(lua, member);
}

template <size_t kNumber>
int CallEntry(lua_State* lua) {
  const Entry& entry = entries[kNumber];
  return entry.call(lua, *entry.member, *entry.overload);
}

template <size_t... kNumber>
constexpr std::array<lua_CFunction, kEntryCount> EntryFunctions(std::index_sequence<kNumber...>) {
  return {&CallEntry<kNumber>...};
}

constexpr std::array<lua_CFunction, kEntryCount> kEntryFunctions =
    EntryFunctions(std::make_index_sequence<kEntryCount>());

}  // namespace

lua_CFunction EntryOf(const Member& member) {
  static std::unordered_map<const Member*, size_t> numbers;
  const auto [found, is_new] = numbers.try_emplace(&member, numbers.size());
  const size_t number = found->second;
  if (number >= kEntryCount) return nullptr;
  if (is_new) {
    const Overload& first = member.overloads.front();
    const bool is_quick = member.overloads.size() == 1 && first.callable.quick;
    entries[number] = {is_quick ? first.callable.quick : &CallChosen, &member, &first};
  }
  return kEntryFunctions[number];
}

void PushMethod(lua_State* lua, const Member& member) {
  if (const lua_CFunction entry = EntryOf(member)) return lua_pushcfunction(lua, entry);
  lua_pushlightuserdata(lua, const_cast<Member*>(&member));
  lua_pushcclosure(lua, &CallMethod, 1);
}

}  // namespace script::bridge
