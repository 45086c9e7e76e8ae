/*
 * Runs a packed game as a child process against a local web server and checks how it brings its
 * files up to date. Most tests take one path: release 1.0.0 is packed into a game, 1.0.1 is
 * published into the folder that the server serves, the game is run with a tap on its dialog, and
 * its output, log and data folder are compared with what was published. Both releases are made
 * from the fixture's one content folder, so the package has to be built before the next release
 * rewrites it. Tests that interrupt or damage an update end by playing again, to show that the
 * next start recovers.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <thread>

#include "base/file_stamp.h"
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
  // Rewrites the fixture's one Content and returns a reference to it, so a later release replaces
  // the files of an earlier one. The bytes of same.txt do not depend on the version, so an update
  // has no reason to fetch it. The other asset's name has a space, a plus and Chinese characters,
  // which a URL must escape.
  Content& Release(const std::string& version, const std::string& server) {
    return content.App(version, server)
        .Script("Common/Main.lua", "")
        .Script("GameMain.lua",
                "GameMain = {Start = function() print('" + version + "'); os.exit(0) end}")
        .Asset("Config/same.txt", "same")
        .Asset("Config/新 闻+1.txt", version);
  }

  // ASSERT_EQ leaves only this function, so after a failed publish the calling test goes on, with
  // the failure already recorded.
  void Publish(const Content& release, std::string_view folder = "static/debug") const {
    const auto run =
        Process({BinaryDir() / "tz-pack", release.path(), "--publish", site / folder}).Wait();
    ASSERT_EQ(run.status, 0) << run.err;
  }

  // Returns what the game printed. The script prints its own version, so "1.0.1\n" proves that the
  // script of that release ran and not just that its files arrived.
  static std::string Play(const PackedGame& game) {
    const Process::Result run = game.Run({"--tap", "middle", "--frames", "100000"});
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
  }

  // Walks the cache, not the server's folder, and compares each file byte for byte with the
  // published one.
  void ExpectCacheMatchesServer(const PackedGame& game) const {
    const fs::path cache = game.data() / "res", server = site / "static/debug/android";
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(cache)) {
      const fs::path name = entry.path().lexically_relative(cache);
      // These exist on the client alone: the record of what was installed and the files that were
      // set aside.
      if (entry.is_directory() || name == "installed.txt" || name.extension() == ".damaged") {
        continue;
      }
      // version.ab lies beside the version folders and the rest inside one, so config/a.ab in the
      // cache is compared with v1.0.1/config/a.ab on the server.
      const fs::path original = name == "version.ab" ? server / name : server / "v1.0.1" / name;
      EXPECT_TRUE(base::ReadFile(entry.path()) == base::ReadFile(original)) << name;
      ++files;
    }
    // The loop cannot notice a file that is absent from the cache, so the count does. The five are
    // those that the first test below sees requested.
    EXPECT_EQ(files, 5);
  }

  // The web root. Servers are started on it while it is still empty, and releases are published
  // into it afterwards.
  TempDir site;
  Content content;
};

TEST_F(UpdateTest, FetchesWhatChangedAndThenOnlyTheVersion) {
  Nginx nginx(site.path());
  const PackedGame game(Release("1.0.0", nginx.Url()).path());
  Publish(Release("1.0.1", nginx.Url()));
  const std::string base = "/static/debug/android/";

  EXPECT_EQ(game.Run({"--tap", "close", "--frames", "100000"}).out, "");  // refusing quits
  // The order is certain here, as the manifest's folder is known only once version.ab has been
  // read. The downloads further down may come in any order.
  EXPECT_THAT(nginx.TakeRequests(), ElementsAre(base + "version.ab", base + "v1.0.1/buildinfo.ab"));

  EXPECT_EQ(Play(game), "1.0.1\n");
  EXPECT_THAT(
      nginx.TakeRequests(),
      UnorderedElementsAre(base + "version.ab", base + "v1.0.1/buildinfo.ab",
                           base + "v1.0.1/config/新 闻+1.ab", base + "v1.0.1/luascripts/lua.ab",
                           base + "v1.0.1/resoutput.ab"));
  ExpectCacheMatchesServer(game);

  // With the cache up to date, the version file alone settles that there is nothing to fetch.
  EXPECT_EQ(Play(game), "1.0.1\n");
  EXPECT_THAT(nginx.TakeRequests(), ElementsAre(base + "version.ab"));
}

TEST_F(UpdateTest, OnThePublishersPlatformTheAppConfigurationNamesTheServer) {
  Nginx nginx(site.path());
  // The value of rawString is itself JSON kept as text, so its inner quotes stay escaped in the
  // file.
  content.ReadOnly("syscfg.json", R"({"AgentID": 2, "AppType": 2, "AppWeb": 2})")
      .ReadOnly("appcfg.json", R"({"rawString": "{\"Update\": {\"bundleURL\": \")" + nginx.Url() +
                                   R"(/publisher/\"}}"})");
  // The package names an address where no test server listens, so 1.0.1 can only arrive by way of
  // bundleURL.
  const PackedGame game(Release("1.0.0", "http://127.0.0.1:1").path());
  Publish(Release("1.0.1", "http://127.0.0.1:1"), "publisher");
  EXPECT_EQ(Play(game), "1.0.1\n");
}

// 200 MiB of line feeds, which pack into some 200 KB, once took 4.8 GB and 13.5 s to refuse. Its
// cost is weighed against a manifest that is missing, which is refused on the same path.
TEST_F(UpdateTest, AManifestThatInflatesIsRefusedWithinLittleMemory) {
  Nginx nginx(site.path());
  const PackedGame game(Release("1.0.0", nginx.Url()).path());
  Publish(Release("1.0.1", nginx.Url()));
  const fs::path manifest = site / "static/debug/android/v1.0.1/buildinfo.ab";
  ASSERT_TRUE(fs::remove(manifest));
  // The yardstick: the same start and the same refusal, but with nothing to unpack.
  const Process::Result missing = game.Run({"--tap", "close", "--frames", "100000"});
  EXPECT_THAT(game.Log(), testing::HasSubstr("404"));

  // Packed by the packer, so that the test's own memory, which its programs start with, stays
  // small.
  Content flood;
  // The flood is a release of its own, with a single bundle whose text is 200 pieces of 1 MiB.
  // Only one piece is held in memory at a time.
  fs::create_directories(fs::path(flood.path()) / "bundles");
  std::ofstream text(fs::path(flood.path()) / "bundles/flood.txt", std::ios::binary);
  const std::string mebibyte(1 << 20, '\n');
  for (int written = 0; written < 200; ++written) text << mebibyte;
  // Closed before publishing, as the packer is another process and would miss what is still
  // buffered here.
  text.close();
  Publish(flood, "flood");
  // The flood's bundle takes the manifest's name. copy_file fails if the target exists, so this
  // relies on the manifest having been removed above.
  fs::copy_file(site / "flood/android/v1.0.0/flood.ab", manifest);

  const auto start = std::chrono::steady_clock::now();
  const Process::Result run = game.Run({"--tap", "close", "--frames", "100000"});
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  // The limit is 4 MiB (4 × 1024 × 1024), so unpacking stops long before the 200 MiB are out.
  EXPECT_THAT(run.err, testing::HasSubstr("flood.txt: unpacks to over 4194304 bytes"));
#ifndef __SANITIZE_ADDRESS__  // its shadow and quarantine make the peak no measure of the client's
  // The peaks are in kilobytes: at most 100 MiB in all, half of what the unpacked text alone would
  // take, and at most 16 MiB more than the run without a manifest.
  EXPECT_LT(run.peak_kilobytes, 100 * 1024);
  EXPECT_LT(run.peak_kilobytes, missing.peak_kilobytes + 16 * 1024);
#endif
  EXPECT_LT(took.count(), 10);  // the whole run, start to quit: a wide margin for a busy machine
  RecordProperty("seconds", std::to_string(took.count()));
  RecordProperty("peak_kilobytes", std::to_string(run.peak_kilobytes));
  RecordProperty("peak_kilobytes_when_missing", std::to_string(missing.peak_kilobytes));
}

// Each retry logged the same failure with its stack.
TEST_F(UpdateTest, ADataFolderThatCannotBeWrittenIsNamedOnce) {
  Nginx nginx(site.path());
  const PackedGame game(Release("1.0.0", nginx.Url()).path());
  Publish(Release("1.0.1", nginx.Url()));
  // Made ahead, because the game cannot create it once its parent is read-only, and the test reads
  // the log from there.
  fs::create_directories(game.data() / "logs");  // which can be written
  // The folder can still be listed and entered, but no entry can be created in it.
  fs::permissions(game.data(), fs::perms::owner_read | fs::perms::owner_exec);
  // Permissions do not stop root, unless it gives up overriding them.
  std::vector<std::string> command;
  // A program started by root gets no capability that is outside the bounding set, so without
  // these two the folder's mode binds the game as well.
  if (geteuid() == 0) command = {"setpriv", "--bounding-set", "-dac_override,-dac_read_search"};
  for (const std::string& part :
       game.Command({"--headless", "--fast", "--tap", "middle", "--frames", "400"}))
    command.push_back(part);
  const Process::Result run = Process(command).Wait();
  // Write permission comes back before any check can fail, since entries of a read-only folder
  // cannot be deleted.
  fs::permissions(game.data(), fs::perms::owner_all);
  EXPECT_EQ(run.status, 0) << run.err;

  const std::string log = game.Log();
  for (const std::string& line :
       {fmt::format("[ERROR]: cannot write in {}: Permission denied\n", game.data().string()),
        std::string("[ERROR]: a file of the update has used up its tries\n")}) {
    EXPECT_THAT(log, testing::HasSubstr(line));
    // The first and the last occurrence are the same one, so the line was logged once.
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
  // The path is escaped byte by byte as UTF-8: 新 is E6 96 B0, the space is 20 and the plus is 2B.
  // The message names the file unescaped and the URL escaped.
  const std::string url =
      nginx.Url() + "/static/debug/android/v1.0.1/config/%E6%96%B0%20%E9%97%BB%2B1.ab";
  struct Failure {
    std::function<void()> make;
    std::string cause;
    std::string logged;  // as the log has it
  };
  // The order matters, as both act on the same published file: it is first altered, which breaks
  // its digest, and then removed, which gives a 404.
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
    // Sorting brings equal lines together, so adjacent_find finds any line that was printed twice.
    std::ranges::sort(lines);
    EXPECT_EQ(std::ranges::adjacent_find(lines), lines.end()) << run.err;
    EXPECT_THAT(run.err, testing::Not(testing::HasSubstr("(at ")));
    EXPECT_THAT(game.Log(), testing::HasSubstr(failure.logged));
  }
}

// The parameter is the path, below the platform's folder, of the file whose download is cut off.
class KilledUpdateTest : public UpdateTest, public testing::WithParamInterface<const char*> {};

TEST_P(KilledUpdateTest, IsFinishedAtTheNextStart) {
  HttpServer server(site.path());
  const PackedGame game(Release("1.0.0", server.Url()).path());
  Publish(Release("1.0.1", server.Url()));

  const std::string path = std::string("/static/debug/android/") + GetParam();
  // Sends the true bytes but stops after 20 of them, so the client is killed holding a partial
  // file. substr(1) drops the leading slash to make the path relative to the web root.
  server.Serve(path, {.body = site.Read(path.substr(1)),
                      .then = HttpServer::Reply::Then::kStall,
                      .after_bytes = 20});
  Process client(game.Command({"--headless", "--fast", "--tap", "middle"}));
  // Waits for the request itself and not for a fixed time: at most 12000 × 10 ms, or two minutes.
  for (int waits = 0; std::ranges::count(server.requests(), path) == 0; ++waits) {
    ASSERT_LT(waits, 12000) << client.err();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // for the first bytes to be stored
  // SIGKILL cannot be caught, so the client has no chance to tidy up. The empty output shows that
  // no game script had run yet.
  client.Signal(SIGKILL);
  EXPECT_EQ(client.Wait().out, "");

  server.Resume();
  EXPECT_EQ(Play(game), "1.0.1\n");
  ExpectCacheMatchesServer(game);
}

// These are the five files of a full update, so each stage of it is interrupted once.
INSTANTIATE_TEST_SUITE_P(AtEachRequest, KilledUpdateTest,
                         testing::Values("version.ab", "v1.0.1/buildinfo.ab",
                                         "v1.0.1/config/新 闻+1.ab", "v1.0.1/luascripts/lua.ab",
                                         "v1.0.1/resoutput.ab"));

struct Damage {
  const char* name;
  // A plain function pointer, so the lambdas given below must not capture anything.
  void (*apply)(const fs::path& file);

  // googletest finds this by argument-dependent lookup and shows the damage by its name.
  friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

class DamagedCacheTest : public UpdateTest, public testing::WithParamInterface<Damage> {};

// Both versions read 1.0.1, so before, nothing was fetched again and no script ever ran.
TEST_P(DamagedCacheTest, IsSetAsideAndFetchedAgainBeforeTheGameRuns) {
  HttpServer server(site.path());
  const PackedGame game(Release("1.0.0", server.Url()).path());
  Publish(Release("1.0.1", server.Url()));
  EXPECT_EQ(Play(game), "1.0.1\n");
  const fs::path scripts = game.data() / "res/luascripts/lua.ab";
  GetParam().apply(scripts);

  const std::string version = "/static/debug/android/version.ab";
  // With the version file unavailable, this run cannot repair anything. It shows that the damage
  // is found without the server's help and that no script runs from what remains.
  server.Serve(version, {.status = 503});
  const Process::Result unreachable = game.Run({"--tap", "middle", "--frames", "200"});
  EXPECT_EQ(unreachable.out, "");
  EXPECT_THAT(game.Log(),
              testing::HasSubstr(scripts.string() +
                                 " is damaged and was set aside: it is not as it was installed"));
  server.Serve(version, HttpServer::Handler());

  EXPECT_EQ(Play(game), "1.0.1\n");
  // Once for the first installation and once for the repair.
  EXPECT_EQ(std::ranges::count(server.requests(), "/static/debug/android/v1.0.1/luascripts/lua.ab"),
            2);
  ExpectCacheMatchesServer(game);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedCacheTest,
    testing::Values(Damage{"Truncated", [](const fs::path& file) { fs::resize_file(file, 100); }},
                    Damage{"Emptied", [](const fs::path& file) { base::WriteFile(file, ""); }},
                    Damage{"BitsFlipped",
                           [](const fs::path& file) {
                             std::string bytes = base::ReadFile(file);
                             // Flips one bit in every seventh byte, which leaves the file's size
                             // as it was.
                             for (size_t at = 0; at < bytes.size(); at += 7) bytes[at] ^= 0x10;
                             base::WriteFile(file, bytes);
                           }},
                    Damage{"Folder",
                           [](const fs::path& file) {
                             fs::remove(file);
                             fs::create_directories(file / "inside");
                           }},
                    Damage{"Fifo",
                           [](const fs::path& file) {
                             // Opening a FIFO for reading normally blocks until a writer comes, so
                             // a check that simply opened the file would hang.
                             fs::remove(file);
                             ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
                           }},
                    Damage{"LinkToEndlessBytes",
                           [](const fs::path& file) {
                             // Reading /dev/zero never reaches an end, so a check that read the
                             // whole file would not finish.
                             fs::remove(file);
                             fs::create_symlink("/dev/zero", file);
                           }}),
    [](const auto& info) { return info.param.name; });

// Nothing would ever fetch the file again, so the package's own release is played, whole.
TEST_F(UpdateTest, WithoutUpdatesADamagedCacheGivesWayToThePackage) {
  Nginx nginx(site.path());
  const PackedGame game(Release("1.0.0", nginx.Url()).path());
  Publish(Release("1.0.1", nginx.Url()));
  EXPECT_EQ(Play(game), "1.0.1\n");
  fs::resize_file(game.data() / "res/luascripts/lua.ab", 0);
  base::WriteFile(game.package() / "assets/syscfg.json", R"({"AppUpdate": "false"})");
  EXPECT_EQ(Play(game), "1.0.0\n");
  // The whole cache is gone, not just the damaged bundle, so nothing of 1.0.1 is mixed into 1.0.0.
  EXPECT_FALSE(fs::exists(game.data() / "res"));
}

// Damage that a start cannot see, as the record is made to match it: the load finds it.
TEST_F(UpdateTest, AScriptBundleThatCannotBeLoadedEndsTheStartAndIsFetchedAgain) {
  Nginx nginx(site.path());
  const PackedGame game(Release("1.0.0", nginx.Url()).path());
  Publish(Release("1.0.1", nginx.Url()));
  EXPECT_EQ(Play(game), "1.0.1\n");
  const fs::path scripts = game.data() / "res/luascripts/lua.ab";
  base::WriteFile(scripts, "rot");
  // Taken after the write, since writing changes the size and the times that the stamp holds.
  const base::FileStamp stamp = *base::FileStamp::Of(scripts);
  const std::string installed = base::ReadFile(game.data() / "res/installed.txt");
  std::string record;
  for (const std::string_view line : base::Split(installed, "\n")) {
    if (!line.starts_with("luascripts/lua.ab|")) {
      record += fmt::format("{}\n", line);
      continue;
    }
    const std::vector<std::string_view> fields = base::Split(line, "|");
    // Keeps the line's first two fields and replaces the four that come from the stamp. The lines
    // of other files are copied as they are.
    record += fmt::format("{}|{}|{}|{}|{}|{}\n", fields[0], fields[1], stamp.size, stamp.inode,
                          stamp.modified_ns, stamp.changed_ns);
  }
  base::WriteFile(game.data() / "res/installed.txt", record);

  // The stamp matches, so the start goes ahead and fails at loading, with status 1. That failure
  // must also make the next start fetch the bundle again.
  const Process::Result refused = game.Run({"--tap", "middle", "--frames", "100000"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_THAT(refused.err, testing::HasSubstr("cannot load the script bundle " + scripts.string()));
  EXPECT_EQ(Play(game), "1.0.1\n");
  ExpectCacheMatchesServer(game);
}

TEST_F(UpdateTest, AFatalSignalLeavesAStackTrace) {
  const PackedGame game(Content()
                            .ReadOnly("syscfg.json", R"({"AppUpdate": false})")
                            .Script("Common/Main.lua", "print('up')")
                            .Script("GameMain.lua", "GameMain = {Start = function() end}")
                            .path());
  Process client(game.Command({"--headless"}));
  // The signal is sent only once a script has printed, so it strikes a game that is up and
  // running.
  ASSERT_TRUE(client.WaitForOutput("up")) << client.err();
  client.Signal(SIGABRT);
  // The shell's convention for a death by signal: SIGABRT is 6, so the status is 134.
  EXPECT_EQ(client.Wait().status, 128 + SIGABRT);
  EXPECT_THAT(base::ReadFile(game.data() / "crash.txt"),
              testing::ContainsRegex("fatal signal: Abort.*Application"));
}

}  // namespace
}  // namespace test
