/*
 * Gives scripts a list as a userdata that holds the count, with the elements in a table kept as
 * its one user value. The metamethods shift between the script's indices from 0 and the table's
 * from 1. OpenLists must run first in an interpreter, as WrapAsList and IsList use the metatable
 * that it stores in the State.
 */
#include "script/bridge/list_object.h"

namespace script::bridge {
namespace {

lua_Integer CountOfList(lua_State* lua, int index) {
  return *static_cast<const lua_Integer*>(lua_touserdata(lua, index));
}

lua_Integer CheckList(lua_State* lua) {
  luaL_argexpected(lua, IsList(lua, 1), 1, "List");
  return CountOfList(lua, 1);
}

void PushElement(lua_State* lua, lua_Integer position) {
  lua_getiuservalue(lua, 1, 1);
  // A script's index 0 is slot 1 of the table. Callers have checked the range and have the list at
  // stack index 1.
  lua_rawgeti(lua, -1, position + 1);
  lua_remove(lua, -2);
}

int Index(lua_State* lua) {
  const lua_Integer count = CheckList(lua);
  if (lua_type(lua, 2) == LUA_TSTRING && TextAt(lua, 2) == "Count") {
    lua_pushinteger(lua, count);
    return 1;
  }
  int is_integer = 0;
  const lua_Integer position = lua_tointegerx(lua, 2, &is_integer);
  // lua_tointegerx would also convert the text "0", so the type is tested too. 2.0 passes as 2,
  // and 2.5 is refused.
  if (lua_type(lua, 2) != LUA_TNUMBER || !is_integer) {
    return luaL_error(lua, "List has no member '%s'", luaL_tolstring(lua, 2, nullptr));
  }
  if (position < 0 || position >= count) {
    return luaL_error(lua, "List: index %I is out of range (Count is %I, and the first index is 0)",
                      position, count);
  }
  PushElement(lua, position);
  return 1;
}

int NewIndex(lua_State* lua) { return luaL_error(lua, "a List is a copy and cannot be changed"); }

int Length(lua_State* lua) {
  lua_pushinteger(lua, CheckList(lua));
  return 1;
}

int Next(lua_State* lua) {
  const lua_Integer count = CheckList(lua);
  const lua_Integer previous = luaL_optinteger(lua, 2, -1);
  // With two elements, nil leads to 0, 0 to 1, and 1 ends the loop; an empty list ends at once, as
  // -1 >= -1. The index steers the loop, so a nil element does not end it.
  if (previous < -1 || previous >= count - 1) return 0;
  lua_pushinteger(lua, previous + 1);
  PushElement(lua, previous + 1);
  return 2;
}

int Pairs(lua_State* lua) {
  lua_pushcfunction(lua, &Next);
  lua_pushvalue(lua, 1);
  return 2;
}

}  // namespace

void OpenLists(lua_State* lua) {
  constexpr luaL_Reg kMetamethods[] = {
      {"__index", &Index}, {"__newindex", &NewIndex}, {"__len", &Length}, {"__pairs", &Pairs}, {}};
  lua_newtable(lua);
  luaL_setfuncs(lua, kMetamethods, 0);
  SealMetatable(lua, "List");
  State::Of(lua).list_metatable = luaL_ref(lua, LUA_REGISTRYINDEX);
}

void WrapAsList(lua_State* lua, lua_Integer count) {
  *static_cast<lua_Integer*>(lua_newuserdatauv(lua, sizeof(count), 1)) = count;
  PushReferenced(lua, State::Of(lua).list_metatable);
  lua_setmetatable(lua, -2);
  // Puts the list under its table, which lua_setiuservalue then pops, leaving the list on top.
  lua_insert(lua, -2);
  lua_setiuservalue(lua, -2, 1);
}

bool IsList(lua_State* lua, int index) {
  if (lua_type(lua, index) != LUA_TUSERDATA || !lua_getmetatable(lua, index)) return false;
  PushReferenced(lua, State::Of(lua).list_metatable);
  const bool is_list = lua_rawequal(lua, -1, -2);
  lua_pop(lua, 2);
  return is_list;
}

std::optional<lua_Integer> PushElements(lua_State* lua, int index) {
  luaL_checkstack(lua, LUA_MINSTACK, nullptr);
  if (IsList(lua, index)) {
    const lua_Integer count = CountOfList(lua, index);
    // The list's own table, not a copy, so the caller must not write to it.
    lua_getiuservalue(lua, index, 1);
    return count;
  }
  if (!lua_istable(lua, index)) return std::nullopt;

  // Counted, not taken from Lua: the length of a table with holes can be any number at all.
  const auto count = static_cast<lua_Integer>(lua_rawlen(lua, index));
  for (lua_Integer position = 1; position <= count; ++position) {
    const bool is_hole = lua_rawgeti(lua, index, position) == LUA_TNIL;
    lua_pop(lua, 1);
    // Where the length of {1, nil, 3} reads as 3, slot 2 is nil and the table is refused.
    if (is_hole) return std::nullopt;
  }
  lua_pushvalue(lua, index);
  return count;
}

}  // namespace script::bridge
