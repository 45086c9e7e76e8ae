/*
 * Opens Lua's standard libraries and then runs the prelude, which swaps load, require's search,
 * debug and os.exit for narrower ones. The C functions reach the prelude as arguments, not as
 * globals. After it, require asks package.preload, then the interpreter's loaders through
 * SearchLoaders, then files on package.path, then a fixed set of native modules. Source from C++
 * compiles through CompileText, and LoadText turns its failure into a Lua error.
 */
#include "script/bridge/libraries.h"

#include "base/numbers.h"
#include "engine/application.h"

namespace script::bridge {
namespace {

// Runs once in each interpreter, with the C functions below as its arguments.
constexpr std::string_view kPrelude = R"lua(
local searchLoaders, getinfo, quit = ...
local load, loadfile, assert = load, loadfile, assert

function _G.load(chunk, name, _, ...) return load(chunk, name, "t", ...) end
function _G.loadfile(file, _, ...) return loadfile(file, "t", ...) end
function _G.dofile(file) return assert(loadfile(file, "t"))() end
os.exit = quit

debug = {traceback = debug.traceback, getinfo = getinfo}
package.loaded.debug = debug

local searchpath, loadlib, cpath = package.searchpath, package.loadlib, package.cpath
local gsub, match = string.gsub, string.match
local nativeModules = {cjson = "cjson", socket = "socket/core", mime = "mime/core", _openssl = "_openssl"}

local function searchFiles(name)
  local file, reason = searchpath(name, package.path)
  if not file then return reason end
  return assert(loadfile(file, "t")), file
end

-- lua-cjson recurses in C once a level of nesting, so that a document nested as deep as a script
-- may allow could overflow the stack: no instance allows more than this. It keeps only the low 32
-- bits of an integer, and takes a text that reads as a number as one, so that the bound takes
-- what it takes, and refuses what it refuses, itself. Its functions are its own, whatever a script
-- does to the globals.
local kMaxJsonDepth = 10000
local tonumber, tointeger, tostring, type, error = tonumber, math.tointeger, tostring, type, error
local format = string.format
local function boundDepths(cjson)
  local function bounded(name)
    local set = cjson[name]
    return function(depth, ...)
      if depth ~= nil then
        local number = tonumber(depth)
        local levels = number and tointeger(number > kMaxJsonDepth and kMaxJsonDepth or number)
        if not levels or levels < 1 then
          error(format("bad argument #1 to 'cjson.%s' (expected a whole number of levels from 1 " ..
                       "to %d, got %s)", name, kMaxJsonDepth,
                       number and tostring(number) or type(depth)), 2)
        end
        depth = levels
      end
      return set(depth, ...)
    end
  end
  cjson.encode_max_depth = bounded("encode_max_depth")
  cjson.decode_max_depth = bounded("decode_max_depth")
  local new = cjson.new
  if new then cjson.new = function(...) return boundDepths(new(...)) end end
  return cjson
end

local function searchNative(name)
  local library = nativeModules[match(name, "^[^.]*")]
  local file = library and searchpath(library, cpath)
  local open = file and loadlib(file, "luaopen_" .. gsub(name, "%.", "_"))
  if open and library == "cjson" then return function(...) return boundDepths(open(...)) end, file end
  return open, file
end

package.searchers = {package.searchers[1], searchLoaders, searchFiles, searchNative}
package.path = gsub(package.path, ";%./[^;]*", "")  -- nothing depends on the current directory
package.loadlib, package.cpath = nil, nil
)lua";

// A searcher as require expects it: a function and an extra value when the module is found, or a
// text that require adds to its error message. Loaders are asked in order, and the first to answer
// a source wins.
int SearchLoaders(lua_State* lua) {
  const std::string name = luaL_checkstring(lua, 1);
  // A copy, so that a loader that changes the list while it runs does not upset the loop.
  const std::vector<Interpreter::ModuleLoader> loaders = State::Of(lua).loaders;
  for (const Interpreter::ModuleLoader& loader : loaders) {
    if (const std::optional<std::string> source = loader(name)) {
      // A syntax error is raised here, so a broken module ends the require instead of falling
      // through to files and native modules.
      LoadText(lua, *source, ModuleChunkName(name));
      PushText(lua, name);
      return 2;
    }
  }
  PushText(lua, "no module '" + name + "' among the game's scripts");
  return 1;
}

// The C functions on the stack include the bridge's own, which only the bridge may call. Lua's
// function runs in this frame, so that levels count as usual.
int GetInfo(lua_State* lua) {
  // The upvalue is Lua's own getinfo, which works directly on this function's arguments and leaves
  // its results here to be edited.
  const int count = lua_tocfunction(lua, lua_upvalueindex(1))(lua);
  // Past the last level getinfo answers nil, with nothing to strip. A table from getinfo(1, "S")
  // has no func, and the nil read for it counts as not native.
  if (lua_istable(lua, -1)) {
    lua_getfield(lua, -1, "func");
    const bool is_native = lua_iscfunction(lua, -1);
    lua_pop(lua, 1);
    if (is_native) {
      lua_pushnil(lua);
      SetRawField(lua, "func");
    }
  }
  return count;
}

// os.exit: the application finishes its frame and quits in order.
int Quit(lua_State* lua) {
  const bool is_flag = lua_isboolean(lua, 1);
  // A flag means success, the reverse of a status: true gives 0 and false gives 1. No argument
  // gives 0.
  const lua_Integer status = is_flag ? !lua_toboolean(lua, 1) : luaL_optinteger(lua, 1, 0);
  engine::Application::Quit(base::Wrap(status));
  return 0;
}

}  // namespace

void OpenLibraries(lua_State* lua) {
  // Must come first, since the prelude reads package, debug and os.
  luaL_openlibs(lua);
  LoadText(lua, kPrelude, "=prelude");
  lua_pushcfunction(lua, &Entry<SearchLoaders>);
  lua_getglobal(lua, "debug");
  lua_getfield(lua, -1, "getinfo");
  lua_remove(lua, -2);
  lua_pushcclosure(lua, &GetInfo, 1);
  lua_pushcfunction(lua, &Entry<Quit>);
  // The three values match the prelude's searchLoaders, getinfo and quit by position, so both
  // orders must change together.
  lua_call(lua, 3, 0);
}

bool CompileText(lua_State* lua, std::string_view source, const std::string& chunk_name) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Lua skips this mark in its file loader but not in luaL_loadbufferx, where it would be a syntax
  // error.
  if (source.starts_with(kByteOrderMark)) source.remove_prefix(kByteOrderMark.size());
  // The mode "t" refuses compiled chunks. On failure the message is on the stack where the
  // function would be.
  return luaL_loadbufferx(lua, source.data(), source.size(), chunk_name.c_str(), "t") == LUA_OK;
}

void LoadText(lua_State* lua, std::string_view source, const std::string& chunk_name) {
  if (!CompileText(lua, source, chunk_name)) lua_error(lua);
}

std::string ModuleChunkName(std::string_view module) { return "@" + std::string(module); }

}  // namespace script::bridge
