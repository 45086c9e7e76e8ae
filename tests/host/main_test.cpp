/*
 * Runs the game's main loop on small Lua scripts and checks the order of a frame, what survives a
 * script error, and how the environment starts, restarts and quits. Scripts and C++ callbacks
 * write to one string through the Lua function Note; TakeNotes returns that string and empties it,
 * so an expectation covers what ran since the last take. The tests that loop over cases install
 * their own content and call Restart for each, because they need a GameMain without the usual
 * prelude.
 */
#include <gmock/gmock.h>

#include "core/frame/main_driver.h"
#include "core/frame/tz_timer.h"
#include "core/frame/utils_pipline.h"
#include "core/log/glog.h"
#include "host/lua_manager.h"
#include "support/engine/engine_test.h"
#include "support/host/running_game.h"
#include "support/pack/content.h"

namespace tz {
namespace {

using testing::HasSubstr;

class MainTest : public test::EngineTest {
 protected:
  // game_main is appended to a prelude that already defines Note, TakeNotes and a GameMain with an
  // empty Start, so a test adds or replaces fields of that table. common_main becomes a module of
  // its own, which first runs before Note exists.
  void Start(std::string_view game_main, std::string_view common_main = "") {
    test::Content()
        .Script("Common/Main.lua", common_main)
        .Script("GameMain.lua", std::string(R"(
          local notes = ""
          function Note(text) notes = notes .. text .. " " end
          function TakeNotes() local taken = notes; notes = ""; return taken end
          GameMain = {Start = function() end})")
                                    .append(game_main))
        .Install();
    test::StartGame(*this);
  }

  static LuaManager& lua() { return LuaManager::Instance(); }
  static void Note(const char* text) { lua().GetFunction("Note").Call(text); }
  static std::string TakeNotes() { return lua().GetFunction("TakeNotes").Call().As<std::string>(); }
};

TEST_F(MainTest, AFrameKeepsItsOrderAndAnErrorPutsOffTheRest) {
  Start(R"(
    function GameMain.Update()
      Note("update")
      if failing then failing = false; error("once") end
    end)");
  // Drops the updates noted while the game was starting.
  TakeNotes();
  // Registered as timer, action, pipeline, but expected as pipeline, action, timer: the order
  // comes from the frame and not from the registration.
  TzTimer::Instance().AddTimer(
      "t", 0, [](auto&&...) { Note("timer"); }, 1);
  MainDriver::Instance().Invoke([] { Note("action"); });
  UtilsPipline::Instance().DoPipline(
      0, 0, [](auto&&) { Note("pipeline"); }, {}, 0);

  // The entry was looked up once, so this replacement is never called.
  lua().SafeDoString("failing = true; GameMain.Update = error");
  // The script clears its flag before it raises the error, so just one frame fails. The three
  // callbacks are put off by that frame, not lost, and run in the next one.
  RunFrames();
  ExpectLogged("once");
  EXPECT_EQ(TakeNotes(), "update ");
  RunFrames();
  EXPECT_EQ(TakeNotes(), "update pipeline action timer ");
}

// The pause is so long that Lua would start no cycle of its own, as scripts allocate little here.
TEST_F(MainTest, EachFrameStepsTheCollectorUntilTheScriptsStopIt) {
  // The dropped table is garbage at once, and its finalizer writes the name. A note is therefore
  // proof that the frames drove the collector through a cycle.
  Start(R"(
    function Drop(name) setmetatable({}, {__gc = function() Note(name) end}) end
    collectgarbage("incremental", 1000)
    Drop("first"))");
  RunFrames(200);
  EXPECT_EQ(TakeNotes(), "first ");

  // The stop comes before the second drop, so 200 further frames must finalize nothing: the step
  // in the frame respects the scripts' own choice.
  lua().SafeDoString(R"(collectgarbage("stop"); Drop("second"))");
  RunFrames(200);
  EXPECT_EQ(TakeNotes(), "");
}

TEST_F(MainTest, StartUpGoesOnAfterScriptErrorsAndEmptiesTheDownloads) {
  // Written before the start, as it stands for a download left by an earlier run that the start-up
  // has to clear.
  const auto download = dir().Write("data/patch/ui/half.ab", "x");
  Start(R"(
    function GameMain.Start() error("bad start") end
    function GameMain.FixedUpdate() Note("fixed") end
    GameMain.ActiveConfig = {hero = {}})",
        "error('bad common')");
  // One exception comes from the chunk of Common.Main and one from GameMain.Start; neither keeps
  // the later steps from running.
  ExpectLogged("script exception", 2);
  EXPECT_THAT(GLog::GetLogInfo(),
              HasSubstr("script exception: Common.Main:1: bad common \n stack traceback:"));
  // Fixed updates follow the clock rather than the frame count, hence seconds here.
  RunSeconds(0.1f);
  EXPECT_THAT(TakeNotes(), HasSubstr("fixed"));
  EXPECT_TRUE(lua().LuaActiveConfig().Get("hero").is_table());
  EXPECT_FALSE(std::filesystem::exists(download));
}

TEST_F(MainTest, AnActiveConfigThatIsNoTableCostsOnlyTheSequences) {
  // Note serves directly as the SDK callback, so an answer arrives as a note with the trailing
  // space that Note adds.
  Start(" GameMain.ActiveConfig = 5; GameMain.SdkCallbackEvent = Note");
  EXPECT_THAT(GLog::GetLogInfo(), HasSubstr("ActiveConfig is not a table"));
  EXPECT_TRUE(lua().HasGameStart());
  // The start-up steps after the sequence table ran: the SDK's answers reach the scripts.
  lua().SafeDoString("Vek.TZ.PymSdkInterface.Instance:LoadAppConfig(true)");
  RunFrames(5);
  EXPECT_EQ(TakeNotes(), R"({"code": 134} )");
}

TEST_F(MainTest, ReloadsAModuleAndRestartsTheEnvironment) {
  // The condition keeps Common.Main silent on its first run, when Note is still nil. After the
  // reload it finds Note, which gives exactly one "again".
  Start(" function GameMain.Update() Engine.Console.Log('tick') end",
        "if Note then Note('again') end");
  lua().ReloadScript("Common.Main");
  EXPECT_EQ(TakeNotes(), "again ");

  // ReStart alone leaves an environment in which no game has started and the old globals are gone;
  // Start has to follow it.
  lua().ReStart();
  // Discards the ticks logged before the restart, so that the count of 0 covers the new
  // environment.
  TakeLines();
  RunFrames();
  ExpectLogged("tick", 0);
  EXPECT_FALSE(lua().HasGameStart() || lua().GetFunction("Note"));
  lua().Start();
  RunFrames();
  ExpectLogged("tick");
}

TEST_F(MainTest, QuitLogsTheScriptsLastWordsAndPrunesTheLog) {
  for (const char* day : {"20000101", "20000102", "20000103"}) {
    // Of the planted logs the earliest day must go at quit and the second must stay.
    dir().Write(std::string("data/logs/l_") + day + ".txt", "");
  }
  Start(" function GameMain.Destroy() error('last words') end");
  app().NotifyQuit();
  ExpectLogged("last words");
  EXPECT_THAT(GLog::GetLogInfo(), HasSubstr("last words"));
  EXPECT_FALSE(std::filesystem::exists(dir() / "data/logs/l_20000101.txt"));
  EXPECT_TRUE(std::filesystem::exists(dir() / "data/logs/l_20000102.txt"));
}

// Scripts that have an environment are told of the quit, however far they got: here with an
// entry that failed to read, and with the script bundles still loading.
TEST_F(MainTest, QuitReachesTheScriptsWhereverTheyStand) {
  // A null logged marks the case that quits while the bundles still load; it also selects which
  // message the quit should give.
  struct Case {
    const char* game_main;
    int frames;
    const char* logged;
  };
  // Ten frames are enough to reach the faulty Update entry, one frame is not enough to run
  // GameMain.lua at all.
  const Case cases[] = {
      {"GameMain.Update = 5", 10, "GameMain.Update is a number"},
      {"", 1, nullptr},
  };
  for (const Case& test_case : cases) {
    SCOPED_TRACE(test_case.game_main);
    test::Content()
        .Script("Common/Main.lua", "")
        .Script("GameMain.lua", std::string("GameMain = {Start = function() end}; ") +
                                    test_case.game_main +
                                    "; function GameMain.Destroy() Engine.Console.Log('bye') end")
        .Install();
    Restart();
    test::AddMain();
    RunFrames(test_case.frames);
    if (test_case.logged) ExpectLogged(test_case.logged);
    // Both cases must quit before the game counts as started, or the test would only repeat the
    // ordinary quit.
    ASSERT_FALSE(lua().HasGameStart());
    app().NotifyQuit();
    // With a faulty Update, Destroy is still defined and says "bye"; with the scripts unloaded
    // there is no GameMain table to ask.
    if (test_case.logged) {
      ExpectLogged("bye");
    } else {
      ExpectLogged(
          "GameMain.Destroy is missing: the module GameMain made no global table GameMain");
    }
  }
}

// Lua would say "attempt to call a nil value (field 'Start')" of the chunk that calls it.
TEST_F(MainTest, AnEntryThatIsMissingIsNamed) {
  struct Case {
    const char* game_main;
    const char* start;
    const char* destroy;
  };
  // The message lists the functions of the table, so name = 'x' is left out of "Strat, Update".
  // For the empty table the expected text ends in a space and a line feed, which shows that no "it
  // has" follows. Gamemain differs from GameMain in case and so counts as no table.
  const Case cases[] = {
      {"GameMain = {Strat = function() end, Update = function() end, name = 'x'}",
       "GameMain.Start is missing: the table GameMain has no function Start; it has Strat, Update",
       "GameMain.Destroy is missing: the table GameMain has no function Destroy; it has Strat"},
      {"GameMain = {}", "GameMain.Start is missing: the table GameMain has no function Start \n",
       "GameMain.Destroy is missing: the table GameMain has no function Destroy \n"},
      {"Gamemain = {Start = print}",
       "GameMain.Start is missing: the module GameMain made no global table GameMain",
       "GameMain.Destroy is missing: the module GameMain made no global table GameMain"},
  };
  for (const Case& test_case : cases) {
    SCOPED_TRACE(test_case.game_main);
    test::Content()
        .Script("Common/Main.lua", "")
        .Script("GameMain.lua", test_case.game_main)
        .Install();
    Restart();
    test::StartGame(*this);
    EXPECT_THAT(GLog::GetLogInfo(), HasSubstr(std::string("script exception: ") + test_case.start));
    ExpectLogged("is missing");
    // A missing Start is reported, but the game still counts as started, so Destroy is looked up
    // at quit.
    EXPECT_TRUE(lua().HasGameStart());
    app().NotifyQuit();
    EXPECT_THAT(GLog::GetLogInfo(), HasSubstr(test_case.destroy));
    ExpectLogged("is missing");
  }
}

TEST_F(MainTest, TheDesktopSdkAnswersTheScriptsAndNeverSignsIn) {
  Start(" GameMain.SdkCallbackEvent = Note");
  lua().SafeDoString(R"(
    local sdk = Vek.TZ.PymSdkInterface.Instance
    sdk:AutoLogin()
    sdk:PayGoodsItem(1)
    sdk:SendEvent("buy", "a secret", 1)
    sdk:LoadAppConfig(true))");
  RunFrames(5);
  // A single note after four SDK calls: only LoadAppConfig answers here, while the sign-in and the
  // payment stay silent.
  EXPECT_EQ(TakeNotes(), R"({"code": 134} )");
  // The event is logged by its method, without the text passed along with it.
  EXPECT_THAT(GLog::GetLogInfo(), AllOf(HasSubstr("sendEvent"), Not(HasSubstr("a secret"))));
}

}  // namespace
}  // namespace tz
