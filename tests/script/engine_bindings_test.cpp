/*
 * Lua chunks drive the engine's script bindings and assert inside themselves, while C++ reads
 * results back through Eval and matches error text through ExpectLuaError. A chunk's globals
 * outlive it, so a later one can pick up what an earlier one left, and frames are run between them
 * where an effect has to wait for one. The last two tests turn to the native Lua modules and to
 * the nesting depth that cjson accepts.
 */
#include "engine/device/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "fixed/fixed_random.h"
#include "support/script/script_test.h"

namespace {

using EngineBindingsTest = test::ScriptTest;

TEST_F(EngineBindingsTest, BuildsCopiesAndDestroysATree) {
  // SetParent with false keeps the title's local position of zero, so it starts at the panel's (1,
  // 0, 0). The panel's 90 degree turn about y makes local forward point along world x, which puts
  // the title at (2, 0, 0). Once inactive, it is left out of the first child search and found by
  // the second, whose list counts from 0. `copy` is global because the next chunks read it.
  RunLua(R"lua(
    local GameObject, Vector3 = Engine.GameObject, Engine.Vector3
    local panel, title = GameObject("Panel"), GameObject("Title")
    panel.transform.position = Vector3(1, 0)
    panel.transform:Rotate(Vector3(0, 90, 0))
    title.transform:SetParent(panel.transform, false)
    title.transform:Translate(Vector3.forward)
    assert(title.transform.position == Vector3(2, 0, 0), tostring(title.transform.position))
    assert(GameObject.Find("Panel/Title") == title and tostring(title) == "Title (Engine.GameObject)")

    title:SetActive(false)
    copy = Engine.Object.Instantiate(panel)
    assert(copy:GetType() == GameObject and copy.transform:Find("Title").parent.gameObject == copy)
    assert(copy:GetComponentsInChildren(Engine.Transform).Count == 1)
    assert(copy.transform:GetComponentsInChildren("Transform", true)[1].name == "Title")
    GameObject.Destroy(copy)
    assert(Engine.Object.IsAlive(copy)))lua");
  // Destroy only marks the object: it is still alive at the end of the chunk above and gone once a
  // frame has run.
  RunFrames();
  RunLua("assert(not Engine.Object.IsAlive(copy) and not Engine.Object.IsAlive(nil))");
  // The Lua variable still holds a value after the object is gone, so the error can name the
  // property and the type.
  ExpectLuaError("return copy.name",
                 "Engine.Object.name: the Engine.GameObject has been destroyed");
  ExpectLuaError("Engine.GameObject():AddComponent(Engine.GameObject)", "AddComponent");
}

TEST_F(EngineBindingsTest, FloatMaths) {
  // Lerp clamps its 7 to 1 and so ends at up. The short hex form doubles each digit, giving (1, 1,
  // 0), and the product with red keeps only the first channel.
  RunLua(R"lua(
    local Vector2, Vector3, Quaternion, Color = Engine.Vector2, Engine.Vector3, Engine.Quaternion, Engine.Color
    assert(tostring(2 * Vector2(1, 2) - Vector2.one / 2) == "(1.5, 3.5)")
    assert(Vector3(3, 0, 4).magnitude == 5 and Vector3.Lerp(Vector3.zero, Vector3.up, 7) == -Vector3.down)
    assert(Quaternion.Euler(0, 90, 0) * Vector3.forward == Vector3.right)
    assert(Quaternion.LookRotation(Vector3.right) == Quaternion.AngleAxis(90, Vector3.up))
    assert(Quaternion(0, 0, 0, 1) == Quaternion.identity)
    assert(Color.FromHex("#ff0") * Color.red == Color(1, 0, 0))
    assert(Engine.Rect(0, 0, 2, 2):Contains(Vector2.one)))lua");
  ExpectLuaError("return Engine.Vector3.one + Engine.Vector2.one", "expected Engine.Vector3");
}

TEST_F(EngineBindingsTest, FixedPointRefusesFloats) {
  // FromLua counts in thousandths and raw in units of 1/2^32: 3 gives 12884901.888, rounded to
  // 12884902. One thousandth rounds down to 4294967, and ToLua truncates the 0.9999999 that this
  // makes, hence 0. The vector doubles to (3, 4), whose length is 5. Whole Lua numbers may stand
  // on either side of an operator.
  RunLua(R"lua(
    assert(FixedNum.FromLua(3).raw == 12884902 and FixedNum.FromLua(1):ToLua() == 0)
    assert(1 + FixedNum(3) / 2 == FixedNum.FromFloat(2.5) and FixedNum(1) < 2)
    assert((2 * FixedVec2.FromLua(1500, 2000)).magnitude == FixedMath.Sqrt(25))
    assert(tostring(FixedVec3(1, 2, 3) / 2) == "(0.5, 1, 1.5)"))lua");
  EXPECT_EQ(Eval("FixedRandom(7):Range(0, 1000)"), tz::FixedRandom(7).Range(0, 1000));
  // The left operand is argument 1 of the metamethod, so the float on the right is reported as
  // argument 2.
  ExpectLuaError("return FixedNum(1) * 0.5",
                 "FixedNum.__mul: argument 2: expected FixedNum, got 0.5");
}

TEST_F(EngineBindingsTest, ReachesTheApplication) {
  // With no level stored, the default 4 is raised to 5. os.exit has to return here, since Quit
  // follows it, and Quit without a status must leave the 3 in place.
  RunLua(R"lua(
    Engine.PlayerPrefs.SetInt("level", Engine.PlayerPrefs.GetInt("level", 4) + 1)
    Engine.Time.timeScale = 0
    Engine.SceneManager.sceneLoaded:Add(function(name, mode)
      Engine.Console.Warning(name .. tostring(mode == Engine.LoadSceneMode.Additive))
    end)
    os.exit(3)
    Engine.Application.Quit())lua");
  engine::SceneManager::Load("Arena", engine::GameObject::CreateTemplate("Arena"),
                             engine::LoadSceneMode::Additive);
  ExpectLogged("Arenatrue");
  RunFrames();
  EXPECT_EQ(Eval("Engine.Time.deltaTime"), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("level"), 5);
  EXPECT_EQ(engine::Application::exit_status(), 3);
}

TEST_F(EngineBindingsTest, ModulesLoadAndTheirErrorsUnwind) {
  // Binding to port 0 lets the system pick a free one, which getsockname returns second; the
  // timeout keeps a lost datagram from hanging the test. 9007199254740993 is 2^53 + 1, which a
  // double can't hold, so passing through a float would lose the last digit.
  RunLua(R"lua(
    local cjson = require("cjson")
    assert(cjson.decode(cjson.encode({a = {1, 2}})).a[2] == 2 and not pcall(cjson.decode, "{"))
    assert(require("cjson.safe").decode("{") == nil)

    local socket = require("socket")
    local receiver, sender = socket.udp(), socket.udp()
    assert(receiver:setsockname("127.0.0.1", 0))
    receiver:settimeout(30)
    sender:sendto("hello", "127.0.0.1", select(2, receiver:getsockname()))
    assert(receiver:receive() == "hello" and require("mime").b64("a") == "YQ==")

    assert(require("openssl").version() and #require("openssl.digest").new("sha256"):final("") == 32)

    local int64 = require("int64")
    assert(int64.new("9007199254740993") == (1 << 53) + 1 and int64.new(int64.split(-2)) == -2)
    assert(int64.tounsigned(int64.new("18446744073709551615")) == "18446744073709551615"))lua");
  ExpectLuaError("require('int64').new('1x')", "int64.new: \"1x\" is not a 64-bit integer");
}

// lua-cjson keeps only the low 32 bits of a depth, and takes a text that reads as a number.
TEST_F(EngineBindingsTest, NoDepthGivenToCjsonLetsItReadOrWriteDeeperThanItsBound) {
  // Taken by their low 32 bits, -4294867296 and 0x100000186a0 would both become 100000, enough to
  // let the 20,000 levels through. A setter may refuse a depth by raising or may adjust it, hence
  // the pcall; what counts is the depth it reports afterwards and that the deep value fails. The
  // safe instances return nil instead of raising, so `done` alone would not show a failure.
  RunLua(R"lua(
    local levels = 20000
    local lists, tables = ("["):rep(levels) .. ("]"):rep(levels), {}
    local deepest = tables
    for _ = 2, levels do deepest[1] = {} deepest = deepest[1] end
    local cjson, safe = require("cjson"), require("cjson.safe")
    local instances = {cjson = cjson, ["cjson.new()"] = cjson.new(), ["cjson.safe"] = safe,
                       ["cjson.safe.new()"] = safe.new()}
    local depths = {-4294867296, 2^32 + 5, (1 << 32) + 5, 1 << 40, math.mininteger, math.maxinteger,
                    1e300, -1e300, 0/0, math.huge, -math.huge, 0, -1, 0.5, 10000.5, 1e6,
                    "-4294867296", "4294967301", " 0x100000186a0 ", "1e300", ("9"):rep(1e5),
                    "-" .. ("9"):rep(1e5), "inf", "nan", "5.5", true, {}}
    -- The bound leans on no global that a script may replace.
    local globals = {tonumber = tonumber, tointeger = math.tointeger, format = string.format}
    tonumber, math.tointeger, string.format = print, print, print
    for name, json in pairs(instances) do
      for _, depth in ipairs(depths) do
        for setter, use in pairs{decode_max_depth = {json.decode, lists},
                                 encode_max_depth = {json.encode, tables}} do
          local where = globals.format("%s.%s(%s)", name, setter, tostring(depth):sub(1, 20))
          pcall(json[setter], depth)
          local now = json[setter]()
          assert(now >= 1 and now <= 10000, where .. " leaves a depth of " .. now)
          local done, result = pcall(table.unpack(use))
          assert(not (done and result), where .. " lets 20,000 levels through")
        end
      end
    end
    tonumber, math.tointeger, string.format = globals.tonumber, globals.tointeger, globals.format)lua");
  // The safe instance raises for a bad depth too, and the message quotes the value as the script
  // gave it.
  ExpectLuaError("require('cjson.safe').new().encode_max_depth(1.5)",
                 "chunk:1: bad argument #1 to 'cjson.encode_max_depth' (expected a whole number of "
                 "levels from 1 to 10000, got 1.5)");
  ExpectLuaError("require('cjson').decode_max_depth('-4294867296')", "got -4294867296)");
}

}  // namespace
