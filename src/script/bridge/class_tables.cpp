#include "script/bridge/class_tables.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/text.h"
#include "script/bridge/box.h"
#include "script/bridge/dispatch.h"
#include "script/bridge/held.h"
#include "script/bridge/method_entries.h"

namespace script::bridge {
namespace {

template <class T>
void PushPointer(lua_State* lua, const T& object) {
  lua_pushlightuserdata(lua, const_cast<T*>(&object));
}

template <class T>
const T& Upvalue(lua_State* lua, int number) {
  return *static_cast<const T*>(lua_touserdata(lua, lua_upvalueindex(number)));
}

void PushClosure(lua_State* lua, lua_CFunction function, const Member& member) {
  PushPointer(lua, member);
  lua_pushcclosure(lua, function, 1);
}

// Lua passes the operand of a unary operator twice.
int CallUnary(lua_State* lua) {
  lua_settop(lua, 1);
  return CallMethod(lua);
}

// Objects of different classes are unequal, not an error.
int CallEqual(lua_State* lua) {
  return ChooseOverload(lua, Upvalue<Member>(lua, 1)) ? CallMethod(lua) : 0;
}

// Upvalues: the event, one of its overloads, and its object.
int EditEvent(lua_State* lua) {
  const Member& event = Upvalue<Member>(lua, 1);
  if (!lua_istable(lua, 1)) {
    return luaL_error(lua, "%s: call its functions with a colon", event.FullName().c_str());
  }
  lua_copy(lua, lua_upvalueindex(3), 1);
  if (event.is_static()) lua_remove(lua, 1);
  return CallOverload(lua, event, Upvalue<Overload>(lua, 2));
}

int PushEvent(lua_State* lua, const Member& event) {
  constexpr const char* kNames[] = {"Add", "Remove", "Clear"};
  lua_settop(lua, 1);
  lua_createtable(lua, 0, std::size(kNames));
  for (size_t i = 0; i < std::size(kNames); ++i) {
    PushPointer(lua, event);
    PushPointer(lua, event.overloads[i]);
    lua_pushvalue(lua, 1);
    lua_pushcclosure(lua, &EditEvent, 3);
    SetRawField(lua, kNames[i]);
  }
  return 1;
}

// The stack holds an object or its class, then the key.
int Get(lua_State* lua, const Member& member) {
  if (member.kind == Member::Kind::kEvent) return PushEvent(lua, member);
  lua_settop(lua, member.is_static() ? 0 : 1);
  return ReadMember(lua, member);
}

// The same, then the value.
int Set(lua_State* lua, const Member& member) {
  lua_remove(lua, 2);
  if (member.is_static()) lua_remove(lua, 1);
  return WriteMember(lua, member);
}

int RaiseNoMember(lua_State* lua, const Class& type) {
  return luaL_error(lua, "%s has no member '%s'", type.name.c_str(),
                    luaL_tolstring(lua, 2, nullptr));
}

bool HasName(const Member& member) {
  return member.kind != Member::Kind::kConstructor && member.kind != Member::Kind::kOperator &&
         member.name != Class::kIndexerName;
}

const Member* MemberAtKey(lua_State* lua, const Class& type) {
  const Member* const member =
      lua_type(lua, 2) == LUA_TSTRING ? type.Find(TextAt(lua, 2)) : nullptr;
  return member && HasName(*member) ? member : nullptr;
}

const Member* IndexerAtKey(lua_State* lua, const Class& type) {
  return lua_type(lua, 2) == LUA_TNUMBER ? type.Find(Class::kIndexerName) : nullptr;
}

// Where a member table leaves a key that it does not have: see PushMemberTable.
const char kMissingKey = 0;

int RememberMissingKey(lua_State* lua) {
  lua_rawsetp(lua, LUA_REGISTRYINDEX, &kMissingKey);
  return 0;
}

[[gnu::noinline]] int IndexOtherwise(lua_State* lua, int found) {
  if (found != LUA_TNIL) return Get(lua, *static_cast<const Member*>(lua_touserdata(lua, -1)));
  lua_settop(lua, 1);
  lua_rawgetp(lua, LUA_REGISTRYINDEX, &kMissingKey);
  lua_pushboolean(lua, false);  // so that it keeps nothing alive
  lua_rawsetp(lua, LUA_REGISTRYINDEX, &kMissingKey);
  const Class& type = Upvalue<Class>(lua, 2);
  const Member* const indexer = IndexerAtKey(lua, type);
  return indexer ? ReadMember(lua, *indexer) : RaiseNoMember(lua, type);
}

// Upvalues of both: a table from each name to its function or its Member, and the class. Most
// reads are of methods, so the table takes the key from the stack.
int IndexObject(lua_State* lua) {
  const int found = lua_gettable(lua, lua_upvalueindex(1));
  return found == LUA_TFUNCTION ? 1 : IndexOtherwise(lua, found);
}

// A member that the cache holds and that is no method, or a key that it leaves to the table.
[[gnu::noinline]] int IndexCached(lua_State* lua, const Member* member) {
  return member ? Get(lua, *member) : IndexObject(lua);
}

// IndexObject for the class of that index, which asks the class's MemberCache before the table.
// lua_topointer answers a string's address, and for a light userdata its pointer; none that a
// script can reach points at a Lua string.
template <size_t kClass>
int IndexObjectOf(lua_State* lua) {
  const void* const name = lua_topointer(lua, 2);
  const MemberCache& cache = State::Of(lua).member_caches[kClass];
  const MemberCache::Slot& slot = cache.Find(name);
  if (!slot.method) return IndexCached(lua, cache.member(slot));
  lua_pushcfunction(lua, slot.method);
  return 1;
}

int AssignToObject(lua_State* lua) {
  lua_pushvalue(lua, 2);
  lua_rawget(lua, lua_upvalueindex(1));
  const auto* member = static_cast<const Member*>(lua_touserdata(lua, -1));
  lua_settop(lua, 3);
  const Class& type = Upvalue<Class>(lua, 2);
  if (!member) member = MemberAtKey(lua, type);
  if (member) return Set(lua, *member);
  const Member* const indexer = IndexerAtKey(lua, type);
  return indexer ? WriteMember(lua, *indexer) : RaiseNoMember(lua, type);
}

// The same for the class of that index, which asks the cache first.
template <size_t kClass>
int AssignToObjectOf(lua_State* lua) {
  const void* const name = lua_topointer(lua, 2);
  const MemberCache& cache = State::Of(lua).member_caches[kClass];
  const Member* const member = cache.member(cache.Find(name));
  return member ? Set(lua, *member) : AssignToObject(lua);
}

constexpr size_t kCachedClasses = 1024;

struct Access {
  lua_CFunction index;
  lua_CFunction assign;
};

template <size_t... kClass>
constexpr std::array<Access, kCachedClasses> AccessOf(std::index_sequence<kClass...>) {
  return {Access{&IndexObjectOf<kClass>, &AssignToObjectOf<kClass>}...};
}

constexpr std::array<Access, kCachedClasses> kCachedAccess =
    AccessOf(std::make_index_sequence<kCachedClasses>());

// No address: what a script prints should be the same in every run.
int DescribeObject(lua_State* lua) {
  Box& box = *Box::At(lua, 1);
  const Class& type = *box.type;
  void* const address = box.address();
  const Member* const to_string = type.Find("ToString");
  if (!address) {
    PushText(lua, "destroyed " + type.name);
  } else if (to_string && to_string->kind == Member::Kind::kMethod) {
    return CallMember(lua, *to_string);
  } else if (type.kind == Class::Kind::kEngine) {
    PushText(lua, static_cast<engine::Object*>(address)->name() + " (" + type.name + ")");
  } else {
    PushText(lua, type.name);
  }
  return 1;
}

// Looking up a name that the table does not have leaves the name in the registry, because
// IndexObject has given up its copy. Answers a cache of the table, which holds the methods that
// have C functions of their own and all the other members.
MemberCache PushMemberTable(lua_State* lua, const Class& type) {
  MemberCache cache(type.members.size());
  lua_createtable(lua, 0, static_cast<int>(type.members.size()));
  for (const auto& [name, member] : type.members) {
    if (!HasName(*member)) continue;
    PushText(lua, name);
    if (member->kind != Member::Kind::kMethod) {
      cache.Add(lua_topointer(lua, -1), nullptr, *member);
      PushPointer(lua, *member);
    } else if (const lua_CFunction entry = EntryOf(*member)) {
      cache.Add(lua_topointer(lua, -1), entry, *member);
      lua_pushcfunction(lua, entry);
    } else {
      PushMethod(lua, *member);
    }
    lua_rawset(lua, -3);
  }
  if (luaL_newmetatable(lua, "script.MemberTable")) {
    lua_pushcfunction(lua, &RememberMissingKey);
    SetRawField(lua, "__index");
    // Made now, so that leaving a key there never allocates.
    lua_pushboolean(lua, false);
    lua_rawsetp(lua, LUA_REGISTRYINDEX, &kMissingKey);
  }
  lua_setmetatable(lua, -2);
  return cache;
}

void MakeMetatable(lua_State* lua, const Class& type) {
  const Access cached = type.index < kCachedClasses ? kCachedAccess[type.index]
                                                    : Access{&IndexObject, &AssignToObject};
  const luaL_Reg access[] = {{"__index", cached.index}, {"__newindex", cached.assign}, {}};
  const bool finalized = type.kind == Class::Kind::kEngine || type.kind == Class::Kind::kShared ||
                         type.operations.destroy;
  const auto operators = std::ranges::count_if(type.members, [](const auto& entry) {
    return entry.second->kind == Member::Kind::kOperator;
  });
  luaL_checkstack(lua, LUA_MINSTACK, nullptr);
  // Made to its size, so that __index, which goes in first, stays where Lua looks first.
  lua_createtable(lua, 0, static_cast<int>(5 + (finalized ? 1 : 0) + operators));
  State::Of(lua).member_caches[type.index] = PushMemberTable(lua, type);
  PushPointer(lua, type);
  luaL_setfuncs(lua, access, 2);
  lua_pushcfunction(lua, &Entry<DescribeObject>);
  SetRawField(lua, "__tostring");
  if (finalized) {
    lua_pushcfunction(lua, &Entry<FinalizeBox>);
    SetRawField(lua, "__gc");
  }
  for (const auto& [name, member] : type.members) {
    if (member->kind != Member::Kind::kOperator) continue;
    PushClosure(lua,
                name == "__unm"  ? &CallUnary
                : name == "__eq" ? &CallEqual
                                 : &CallMethod,
                *member);
    SetRawField(lua, name);
  }
  SealMetatable(lua, type.name);
}

int RaiseNeedsObject(lua_State* lua, const Member& member) {
  return luaL_error(lua, "%s belongs to an object, not to the class", member.FullName().c_str());
}

// Functions stay in the table once they have been asked for.
int IndexClass(lua_State* lua) {
  const Class& type = *ClassOfTable(lua, 1);
  const Member* const member = MemberAtKey(lua, type);
  if (!member) return RaiseNoMember(lua, type);
  if (member->kind != Member::Kind::kMethod) {
    return member->is_static() ? Get(lua, *member) : RaiseNeedsObject(lua, *member);
  }
  PushMethod(lua, *member);
  lua_pushvalue(lua, 2);
  lua_pushvalue(lua, -2);
  lua_rawset(lua, 1);
  return 1;
}

int AssignToClass(lua_State* lua) {
  const Class& type = *ClassOfTable(lua, 1);
  const Member* const member = MemberAtKey(lua, type);
  if (!member) return RaiseNoMember(lua, type);
  return member->is_static() ? Set(lua, *member) : RaiseNeedsObject(lua, *member);
}

int Construct(lua_State* lua) {
  const Class& type = *ClassOfTable(lua, 1);
  const Member* const constructor = type.Find(Class::kConstructorName);
  if (!constructor) return luaL_error(lua, "%s has no constructor", type.name.c_str());
  lua_remove(lua, 1);
  return CallMember(lua, *constructor);
}

int DescribeClass(lua_State* lua) {
  PushText(lua, ClassOfTable(lua, 1)->name);
  return 1;
}

// Pushes the table at the class's dotted name, making it and those above it where they are missing.
void PushNamedTable(lua_State* lua, const Class& type) {
  if (type.kind == Class::Kind::kModule) {
    lua_getfield(lua, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
  } else {
    lua_pushglobaltable(lua);
  }
  for (const std::string_view name : base::Split(type.name, ".")) {
    PushText(lua, name);
    if (lua_rawget(lua, -2) != LUA_TTABLE) {
      lua_pop(lua, 1);
      lua_newtable(lua);
      PushText(lua, name);
      lua_pushvalue(lua, -2);
      lua_rawset(lua, -4);
    }
    lua_remove(lua, -2);
  }
}

}  // namespace

void OpenClasses(lua_State* lua) {
  constexpr luaL_Reg kMetamethods[] = {{"__index", &IndexClass},
                                       {"__newindex", &AssignToClass},
                                       {"__call", &Construct},
                                       {"__tostring", &DescribeClass},
                                       {}};
  State& state = State::Of(lua);
  lua_newtable(lua);
  const int class_of_table = lua_gettop(lua);
  lua_newtable(lua);
  const int metatable = lua_gettop(lua);
  luaL_setfuncs(lua, kMetamethods, 0);
  SealMetatable(lua, "class");

  for (const Class* const type : Classes()) {
    PushNamedTable(lua, *type);
    if (type->kind == Class::Kind::kEnumeration) {
      for (const auto& [name, member] : type->members) {
        ValueAccess::Push(lua, member->constant);
        SetRawField(lua, name);
      }
    }
    lua_pushvalue(lua, metatable);
    lua_setmetatable(lua, -2);
    lua_pushvalue(lua, -1);
    PushPointer(lua, *type);
    lua_rawset(lua, class_of_table);
    state.class_tables.push_back(luaL_ref(lua, LUA_REGISTRYINDEX));
  }
  lua_pop(lua, 1);
  state.class_of_table = luaL_ref(lua, LUA_REGISTRYINDEX);
  state.metatables.assign(Classes().size(), LUA_NOREF);
  state.member_caches.resize(Classes().size());
}

void PushClassTable(lua_State* lua, const Class& type) {
  PushReferenced(lua, State::Of(lua).class_tables[type.index]);
}

const Class* ClassOfTable(lua_State* lua, int index) {
  if (!lua_istable(lua, index)) return nullptr;
  PushReferenced(lua, State::Of(lua).class_of_table);
  lua_pushvalue(lua, index);
  lua_rawget(lua, -2);
  const auto* const type = static_cast<const Class*>(lua_touserdata(lua, -1));
  lua_pop(lua, 2);
  return type;
}

void PushMetatable(lua_State* lua, const Class& type) {
  int& reference = State::Of(lua).metatables[type.index];
  if (reference == LUA_NOREF) {
    MakeMetatable(lua, type);
    reference = luaL_ref(lua, LUA_REGISTRYINDEX);
  }
  PushReferenced(lua, reference);
}

}  // namespace script::bridge
