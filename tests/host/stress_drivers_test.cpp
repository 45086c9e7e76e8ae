/*
 * Runs two stress components on a script whose step functions log their name and argument, and
 * checks their timing by counting lines. AddDriver creates the component and hands it the script;
 * a test then sets its fields before the clock moves. Each count covers the lines since the
 * previous check.
 */
#include "engine/assets/text_asset.h"
#include "support/script/script_test.h"

namespace tz {
namespace {

class StressDriversTest : public test::ScriptTest {
 protected:
  // Each function of the test script writes its name and its argument to the console.
  void AddDriver(const std::string& type, const std::string& more = "") {
    // The extra code comes last in the chunk, so it can wrap or replace the step functions defined
    // above it.
    SetGlobal("text", engine::New<engine::TextAsset>(R"(
      for _, name in ipairs({"start", "begin", "first", "next", "fixed", "close"}) do
        _G[name .. "_test"] = function(id) Engine.Console.Log(name .. ":" .. (id or "")) end
      end )" + more));
    RunLua("driver = Engine.GameObject():AddComponent(" + type + "); driver.luaScript = text");
  }
};

TEST_F(StressDriversTest, RoomsBeginInTurnAndFailAlone) {
  // The wrapper logs before it fails, so room 2 leaves both its line and its error. The failing
  // start_test must not keep the rooms from beginning.
  AddDriver("RoomStressTest", R"(
    local log = fixed_test
    function fixed_test(id) log(id); assert(id ~= 2, "room fell") end
    function start_test() error("no server") end)");
  RunLua("driver.fixedInterval = 0.49");
  RunSeconds(3.9f);
  ExpectLogged("script exception: chunk:7: no server");
  ExpectLogged("begin:1");
  ExpectLogged("fixed:1", 4);
  ExpectLogged("begin:2", 0);

  RunSeconds(1);
  // Two calls a second at an interval of 0.49: the failure of room 2 costs room 1 nothing.
  ExpectLogged("fixed:1", 2);
  ExpectLogged("fixed:2");
  ExpectLogged("room fell");

  RunLua("driver.enabled = false");
  RunSeconds(1);
  ExpectLogged("fixed", 0);
}

TEST_F(StressDriversTest, ClientsGoThroughTheirStepsInAnEnvironmentOfTheirOwn) {
  // The test's own driver global must be invisible to the script, which shows that it runs in a
  // separate environment.
  AddDriver("StressTestFrame", "assert(driver == nil)");
  RunLua("driver.testCount, driver.maxDelay, driver.minNext, driver.maxNext = 2, 1.5, 5, 6");
  RunSeconds(2.9f);
  ExpectLogged("start:");
  ExpectLogged("begin:10001");
  ExpectLogged("begin:10002");
  ExpectLogged("first", 0);

  RunSeconds(6);
  ExpectLogged("first", 2);
  ExpectLogged("fixed", 4);
  ExpectLogged("next", 2);

  // Destroying the component is what calls close_test.
  RunLua("Engine.Object.DestroyImmediate(driver)");
  ExpectLogged("close:");
}

}  // namespace
}  // namespace tz
