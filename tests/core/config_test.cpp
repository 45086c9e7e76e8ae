/*
 * Checks the settings that SystemConfig reads from syscfg.json, extcfg.json and the app
 * configuration, and the paths and addresses it derives from them. Tests write their input into
 * the test's own folder and go through Load(), or hand JSON straight to Init() or InitAppConfig().
 * Results come back through static getters. Where the build's options matter, a test sets them and
 * calls Restart() before it reads anything.
 */
#include <sys/stat.h>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/error.h"
#include "core/config/system_config.h"
#include "core/log/glog.h"
#include "core/utils/coroutine_runner.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "support/engine/engine_test.h"

namespace tz {
namespace {

using testing::HasSubstr;
using Config = SystemConfig;
using Path = std::vector<std::string>;

class ConfigTest : public test::EngineTest {
 protected:
  ConfigTest() { dir().Write("package/app.json", "{}"); }

  // Whether the completion was called.
  bool Load() {
    bool loaded = false;
    engine::GameObject::Create().AddComponent<Coroutine_Runner>().StartRoutine(
        Config::AsyncLoadCfg([&] { loaded = true; }));
    // The routine advances with the frames, and its callback writes to a local by reference, so
    // the frames have to run before this returns. A failed load leaves the flag false.
    RunFrames();
    return loaded;
  }
};

TEST_F(ConfigTest, AnEmptyObjectGivesTheDefaults) {
  dir().Write("package/assets/syscfg.json", "{}");
  ASSERT_TRUE(Load());
  EXPECT_THAT(GLog::GetLogInfo(), HasSubstr("init system config"));
  EXPECT_EQ(Config::CurAppType(), AppType::Debug);
  EXPECT_EQ(Config::CurAppWeb(), AppWeb::Lan);
  EXPECT_EQ(Config::AgentName(), "debug");
  EXPECT_EQ(std::pair(Config::AgentID(), Config::AgentPackageID()), std::pair(1, 1000));
  EXPECT_TRUE(Config::AppUpdate() && Config::IsResFromAB() && Config::IsLuaFromAb());
  EXPECT_FALSE(Config::IsDebug() || Config::IsObbPackage() || Config::IsPymTest());
  EXPECT_EQ(Config::OutsideResPath(), dir() / "data/res");
}

TEST_F(ConfigTest, ValuesReadAsTextAndFlagsCompareExactly) {
  // Has to be in place before Init(). The capital TRUE does not count as true, nor does the yes
  // below, while the JSON boolean for IsObb does, because values are compared as text.
  dir().Write("extcfg.json", R"({"ResFromAB": "TRUE", "ResPath": "/dev", "AgentID": 9, "x": [1]})");
  Config::Init(R"({"AppUpdate": "yes", "IsObb": true, "AgentID": "2", "x": null})");
  EXPECT_FALSE(Config::AppUpdate() || Config::IsResFromAB());
  EXPECT_TRUE(Config::IsObbPackage() && Config::isPymPlatform());
  // AgentID stands in both sources, and the 2 given to Init() wins over the 9. For x the null
  // gives way to the other source, whose array comes back as JSON text.
  EXPECT_EQ(Config::GetAllCfg("AgentID"), "2");
  EXPECT_EQ(Config::GetAllCfg("x"), "[1]");
  EXPECT_EQ(Config::GetSysCfg("ResPath"), "");
  // ResPath is /dev already but has no effect until DebugMode is on; then android/resoutput is
  // appended to it.
  EXPECT_EQ(Config::OutsideResPath(), dir() / "data/res");

  Config::Init(R"({"DebugMode": "true"})");
  EXPECT_EQ(Config::OutsideResPath(), "/dev/android/resoutput");
}

TEST_F(ConfigTest, MalformedOverridesAreDeletedWithALineThatNamesThem) {
  dir().Write("package/assets/syscfg.json", "{}");
  const std::filesystem::path path = dir() / "extcfg.json";

  // A link to nowhere is no file, so nothing is read or deleted, and nothing said.
  std::filesystem::create_symlink(dir() / "nowhere.json", path);
  ASSERT_TRUE(Load());
  EXPECT_TRUE(std::filesystem::is_symlink(path));
  EXPECT_THAT(GLog::GetLogInfo(), testing::Not(HasSubstr("extcfg.json")));

  std::filesystem::remove(path);
  // The closing brace is missing, so the false in it must not take effect and the flag keeps its
  // default.
  dir().Write("extcfg.json", R"({"ResFromAB": "false")");
  ASSERT_TRUE(Load());
  EXPECT_TRUE(Config::IsResFromAB());
  // symlink_status() does not follow links, so a link left behind would still count as existing.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path)));
  EXPECT_THAT(GLog::GetLogInfo(),
              HasSubstr(Config::ExtSyscfgPath() + " cannot be read and was deleted: "));
}

TEST_F(ConfigTest, StartUpFailsWithTheReasonForUnusableSettings) {
  const std::pair<const char*, const char*> cases[] = {
      {nullptr, "No such file"},
      {"{", "parse error"},
      {"[]", "a JSON object was expected"},
      {R"({"AppType": 1.5})", "\"AppType\" must be an integer"},
      {R"({"AgentID": "two"})", "\"AgentID\" must be an integer"},
  };
  // Restart() keeps the test's files, so the case without a syscfg.json has to come first. Later
  // cases overwrite the file of the one before.
  for (const auto& [content, reason] : cases) {
    Restart();
    if (content) dir().Write("package/assets/syscfg.json", content);
    EXPECT_FALSE(Load());
    EXPECT_EQ(engine::Application::exit_status(), 1);
    EXPECT_THAT(TakeLines("syscfg.json"), testing::ElementsAre(HasSubstr(reason)));
  }
}

TEST_F(ConfigTest, TheResourceServerGoesByBuildNetworkAndAgent) {
  options.info.lan_server = "http://lan:8080";
  options.info.cloud_server = "https://cloud/";
  Restart();
  // Set once, this outlasts the Init() calls below and decides the fourth case: a release build on
  // the cloud network with agent 2. The second case has agent 2 as well, but AppWeb defaults to
  // the LAN, so the LAN server is used.
  Config::SetRemoteResPath("https://publisher/");
  const std::pair<const char*, const char*> cases[] = {
      {R"({"AppType": 1, "AppWeb": 2})", "http://lan:8080/static/debug/android/"},
      {R"({"AppType": 2, "AgentID": 2})", "http://lan:8080/static/release/android/"},
      {R"({"AppType": 2, "AppWeb": 2})", "https://cloud/android/"},
      {R"({"AppType": 2, "AppWeb": 2, "AgentID": 2})", "https://publisher/android/"},
      {R"({"AppType": 2, "AppWeb": 3})", ""},
      {R"({"AppType": 3})", ""},
  };
  for (const auto& [syscfg, address] : cases) {
    Config::Init(syscfg);
    EXPECT_EQ(Config::RemoteResPath(), address) << syscfg;
  }
}

TEST_F(ConfigTest, WalksTheAppConfiguration) {
  const Path bundle_url = {"Update", "bundleURL"};
  EXPECT_EQ(Config::GetAppCfgString(), "");
  EXPECT_EQ(Config::GetAppCfg("rawString", bundle_url), "");
  EXPECT_THAT(GLog::GetLogInfo(),
              HasSubstr("json cant not args:   rawString ; Update ; bundleURL\n\n"));

  const std::string text =
      R"({"rawString":"{\"Update\":{\"bundleURL\":\"https://x/\"}}","code":104,"a":{"b":null}})";
  // One that cannot be read replaces the one before with none.
  for (const std::string& bad :
       {std::string("not JSON"), std::string("[]"), std::string(100'000, '[')}) {
    // Loaded anew in each round, so there is something to lose. The long run of brackets nests
    // deep enough to exhaust the stack of a reader that recurses without a limit.
    Config::InitAppConfig(text);
    const size_t logged = GLog::GetLogInfo().size();
    Config::InitAppConfig(bad);
    EXPECT_EQ(Config::GetAppCfgString(), "");
    EXPECT_THAT(GLog::GetLogInfo().substr(logged),
                HasSubstr("(appcfg.json, or the SDK's message) cannot be read"));
  }
  Config::InitAppConfig(text);
  EXPECT_EQ(Config::GetAppCfgString(), text);

  const std::string log = GLog::GetLogInfo();
  // rawString holds JSON inside a string, and the path goes on into it. A null on the way ends the
  // walk silently, whereas asking the number 104 for a member is logged.
  EXPECT_EQ(Config::GetAppCfg("rawString", bundle_url), "https://x/");
  EXPECT_EQ(Config::GetAppCfg("code"), "104");
  EXPECT_EQ(Config::GetAppCfg("a", Path{"b", "c"}), "");
  EXPECT_EQ(GLog::GetLogInfo(), log);
  EXPECT_EQ(Config::GetAppCfg("code", Path{"b"}), "");
  EXPECT_THAT(GLog::GetLogInfo(), HasSubstr("json cant not args:   code ; b\n"));
}

TEST_F(ConfigTest, TheResourceVersionStartsLikeTheApplications) {
  for (const auto& [version, expected] :
       {std::pair{"1.4.2", "1.4.37"}, {"3.0", "3.0.37"}, {"7", "7.37"}}) {
    options.info.version = version;
    // The new version is seen after a restart. At most its first two parts are kept and 37 follows
    // them: 1.4.2 gives 1.4.37.
    Restart();
    Config::SetResVersion("37");
    EXPECT_EQ(Config::ResVersion(), expected);
  }
  ExpectLogged("<=== Application.version is error !!!! ==>");
}

TEST_F(ConfigTest, AResourceComesFromTheCacheOrThePackageAndFromNowhereElse) {
  Config::Init("{}");
  const auto updated = dir().Write("data/res/ui/new.ab", "");
  // This file exists, so the empty results below mean refusal and not absence.
  const auto outside = dir().Write("data/secret.ab", "");
  EXPECT_EQ(Config::GetLoaclResUrl("UI/New.ab"), updated);
  EXPECT_EQ(Config::GetLoaclResUrl("UI/Old.ab"), dir() / "package!assets/ui/old.ab");
  EXPECT_EQ(Config::GetLoaclResUrl("../secret.ab"), "");
  EXPECT_EQ(Config::GetLoaclResUrl(outside.string()), "");

  // What is not a file of the cache's own is passed over, as a start sets it aside.
  std::filesystem::create_directories(dir() / "data/res/ui/folder.ab");
  std::filesystem::create_symlink(updated, dir() / "data/res/ui/link.ab");
  // Opening a pipe to read waits for a writer, so a lookup that tried it could hang.
  ASSERT_EQ(mkfifo((dir() / "data/res/ui/fifo.ab").c_str(), 0600), 0);
  for (const char* name : {"folder", "link", "fifo"}) {
    EXPECT_EQ(Config::GetLoaclResUrl(fmt::format("UI/{}.ab", name)),
              dir() / fmt::format("package!assets/ui/{}.ab", name));
  }
}

}  // namespace
}  // namespace tz
