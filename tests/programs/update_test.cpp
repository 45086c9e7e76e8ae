#include <gmock/gmock.h>

#include <fmt/core.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <thread>

#include "base/files.h"
#include "base/text.h"
#include "support/base/nginx.h"
#include "support/base/paths.h"
#include "support/engine/http_server.h"
#include "support/pack/content.h"
#include "support/pack/packed_game.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// A game that prints its version and quits. Each release changes its script and one asset.
class UpdateTest : public testing::Test {
 protected:
  Content& Release(const std::string& version, const std::string& server) {
    return content.App(version, server)
        .Script("Common/Main.lua", "")
        .Script("GameMain.lua",
                "GameMain = {Start = function() print('" + version + "'); os.exit(0) end}")
        .Asset("Config/same.txt", "same")
        .Asset("Config/新 闻+1.txt", version);
  }

  void Publish(const Content& release, std::string_view folder = "static/debug") const {
    const auto run =
        Process({BinaryDir() / "tz-pack", release.path(), "--publish", site / folder}).Wait();
    ASSERT_EQ(run.status, 0) << run.err;
  }

  static std::string Play(const PackedGame& game) {
    const Process::Result run = game.Run({"--tap", "middle", "--frames", "100000"});
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
  }

  void ExpectCacheMatchesServer(const PackedGame& game) const {
    const fs::path cache = game.data() / "res", server = site / "static/debug/android";
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(cache)) {
      if (entry.is_directory()) continue;
      const fs::path name = entry.path().lexically_relative(cache);
      const fs::path original = name == "version.ab" ? server / name : server / "v1.0.1" / name;
      EXPECT_TRUE(base::ReadFile(entry.path()) == base::ReadFile(original)) << name;
      ++files;
    }
    EXPECT_EQ(files, 5);
  }

  TempDir site;
  Content content;
};

TEST_F(UpdateTest, FetchesWhatChangedAndThenOnlyTheVersion) {
  Nginx nginx(site.path());
  const PackedGame game(Release("1.0.0", nginx.Url()).path());
  Publish(Release("1.0.1", nginx.Url()));
  const std::string base = "/static/debug/android/";

  EXPECT_EQ(game.Run({"--tap", "close", "--frames", "100000"}).out, "");  // refusing quits
  EXPECT_THAT(nginx.TakeRequests(), ElementsAre(base + "version.ab", base + "v1.0.1/buildinfo.ab"));

  EXPECT_EQ(Play(game), "1.0.1\n");
  EXPECT_THAT(
      nginx.TakeRequests(),
      UnorderedElementsAre(base + "version.ab", base + "v1.0.1/buildinfo.ab",
                           base + "v1.0.1/config/新 闻+1.ab", base + "v1.0.1/luascripts/lua.ab",
                           base + "v1.0.1/resoutput.ab"));
  ExpectCacheMatchesServer(game);

  EXPECT_EQ(Play(game), "1.0.1\n");
  EXPECT_THAT(nginx.TakeRequests(), ElementsAre(base + "version.ab"));
}

TEST_F(UpdateTest, OnThePublishersPlatformTheAppConfigurationNamesTheServer) {
  Nginx nginx(site.path());
  content.ReadOnly("syscfg.json", R"({"AgentID": 2, "AppType": 2, "AppWeb": 2})")
      .ReadOnly("appcfg.json", R"({"rawString": "{\"Update\": {\"bundleURL\": \")" + nginx.Url() +
                                   R"(/publisher/\"}}"})");
  const PackedGame game(Release("1.0.0", "http://127.0.0.1:1").path());
  Publish(Release("1.0.1", "http://127.0.0.1:1"), "publisher");
  EXPECT_EQ(Play(game), "1.0.1\n");
}

// Each retry logged the same failure with its stack.
TEST_F(UpdateTest, ADataFolderThatCannotBeWrittenIsNamedOnce) {
  Nginx nginx(site.path());
  const PackedGame game(Release("1.0.0", nginx.Url()).path());
  Publish(Release("1.0.1", nginx.Url()));
  fs::create_directories(game.data() / "logs");  // which can be written
  fs::permissions(game.data(), fs::perms::owner_read | fs::perms::owner_exec);
  // Permissions do not stop root, unless it gives up overriding them.
  std::vector<std::string> command;
  if (geteuid() == 0) command = {"setpriv", "--bounding-set", "-dac_override,-dac_read_search"};
  for (const std::string& part :
       game.Command({"--headless", "--fast", "--tap", "middle", "--frames", "400"}))
    command.push_back(part);
  const Process::Result run = Process(command).Wait();
  fs::permissions(game.data(), fs::perms::owner_all);
  EXPECT_EQ(run.status, 0) << run.err;

  const std::string log = game.Log();
  for (const std::string& line :
       {fmt::format("[ERROR]: cannot write in {}: Permission denied\n", game.data().string()),
        std::string("[ERROR]: a file of the update has used up its tries\n")}) {
    EXPECT_THAT(log, testing::HasSubstr(line));
    EXPECT_EQ(log.find(line), log.rfind(line)) << log;
  }
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("(at ")));
}

// A failed update printed nothing, and the dialog blames the network whatever the cause.
TEST_F(UpdateTest, EachFailedFileSaysWhyOnStandardError) {
  Nginx nginx(site.path());
  const PackedGame game(Release("1.0.0", nginx.Url()).path());
  Publish(Release("1.0.1", nginx.Url()));
  const fs::path file = site / "static/debug/android/v1.0.1/config/新 闻+1.ab";
  const std::string url =
      nginx.Url() + "/static/debug/android/v1.0.1/config/%E6%96%B0%20%E9%97%BB%2B1.ab";
  struct Failure {
    std::function<void()> make;
    std::string cause;
    std::string logged;  // as the log has it
  };
  const Failure failures[] = {
      {[&] { base::WriteFile(file, "changed"); }, "its digest does not match", "下载失败:" + url},
      {[&] { fs::remove(file); }, "HTTP status 404", "HTTP status 404:" + url + "\n\n "},
  };
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.cause);
    failure.make();
    const Process::Result run = game.Run({"--tap", "middle", "--frames", "300"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.err, testing::HasSubstr(fmt::format(
                             "cannot fetch config/新 闻+1.ab from {}: {}\n", url, failure.cause)));
    // Each line once, though the file is tried again and again, and none with a stack.
    std::vector<std::string_view> lines = base::Split(run.err, "\n");
    std::ranges::sort(lines);
    EXPECT_EQ(std::ranges::adjacent_find(lines), lines.end()) << run.err;
    EXPECT_THAT(run.err, testing::Not(testing::HasSubstr("(at ")));
    EXPECT_THAT(game.Log(), testing::HasSubstr(failure.logged));
  }
}

class KilledUpdateTest : public UpdateTest, public testing::WithParamInterface<const char*> {};

TEST_P(KilledUpdateTest, IsFinishedAtTheNextStart) {
  HttpServer server(site.path());
  const PackedGame game(Release("1.0.0", server.Url()).path());
  Publish(Release("1.0.1", server.Url()));

  const std::string path = std::string("/static/debug/android/") + GetParam();
  server.Serve(path, {.body = site.Read(path.substr(1)),
                      .then = HttpServer::Reply::Then::kStall,
                      .after_bytes = 20});
  Process client(game.Command({"--headless", "--fast", "--tap", "middle"}));
  for (int waits = 0; std::ranges::count(server.requests(), path) == 0; ++waits) {
    ASSERT_LT(waits, 12000) << client.err();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // for the first bytes to be stored
  client.Signal(SIGKILL);
  EXPECT_EQ(client.Wait().out, "");

  server.Resume();
  EXPECT_EQ(Play(game), "1.0.1\n");
  ExpectCacheMatchesServer(game);
}

INSTANTIATE_TEST_SUITE_P(AtEachRequest, KilledUpdateTest,
                         testing::Values("version.ab", "v1.0.1/buildinfo.ab",
                                         "v1.0.1/config/新 闻+1.ab", "v1.0.1/luascripts/lua.ab",
                                         "v1.0.1/resoutput.ab"));

TEST_F(UpdateTest, AFatalSignalLeavesAStackTrace) {
  const PackedGame game(Content()
                            .ReadOnly("syscfg.json", R"({"AppUpdate": false})")
                            .Script("Common/Main.lua", "print('up')")
                            .Script("GameMain.lua", "GameMain = {Start = function() end}")
                            .path());
  Process client(game.Command({"--headless"}));
  ASSERT_TRUE(client.WaitForOutput("up")) << client.err();
  client.Signal(SIGABRT);
  EXPECT_EQ(client.Wait().status, 128 + SIGABRT);
  EXPECT_THAT(base::ReadFile(game.data() / "crash.txt"),
              testing::ContainsRegex("fatal signal: Abort.*Application"));
}

}  // namespace
}  // namespace test
