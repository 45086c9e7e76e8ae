/*
 * Runs the launcher from its first scene to the start of the game, against a local HTTP server
 * that can be made to misbehave. The fixture installs one release and publishes a newer one;
 * Launch, Confirm and Finish then step through the dialogs and return either the question shown or
 * the version that started. Most tests compare these strings and afterwards look at the server's
 * requests, the log and the files under data. Files outlast Restart, so a test can plant or damage
 * some and see what the next launch makes of them.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <set>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "core/config/system_config.h"
#include "core/log/glog.h"
#include "engine/assets/bundle_archive.h"
#include "engine/assets/resources.h"
#include "engine/device/player_prefs.h"
#include "engine/device/time.h"
#include "engine/scene/routine.h"
#include "engine/ui/text/text.h"
#include "host/lua_manager.h"
#include "launcher/crash_reporter.h"
#include "launcher/loaders/assembly_loader.h"
#include "launcher/loaders/simple_load_ab_res.h"
#include "launcher/screens/update_confirm_view.h"
#include "launcher/screens/update_notice_view.h"
#include "launcher/screens/update_view.h"
#include "launcher/shell.h"
#include "launcher/update/build_info.h"
#include "launcher/update/http_download.h"
#include "launcher/update/update_manager.h"
#include "support/base/paths.h"
#include "support/base/process.h"
#include "support/engine/http_server.h"
#include "support/engine/ui_driver.h"
#include "support/pack/content.h"
#include "support/script/script_test.h"

namespace tz {
namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::NetworkReachability;
using testing::HasSubstr;
using Reply = test::HttpServer::Reply;

// These are request paths with a leading slash; it is cut off with substr(1) where the same file
// is read from the site folder.
const std::string kBase = "/static/debug/android/";
const std::string kVersion = kBase + "version.ab";
const std::string kManifest = kBase + "v1.0.1/buildinfo.ab";
const std::string kScripts = kBase + "v1.0.1/luascripts/lua.ab";
const std::string kDependencies = kBase + "v1.0.1/resoutput.ab";

// Version files and manifests travel as a bundle with a single text entry, so a staged one has to
// be wrapped the same way.
std::string TextBundle(std::string text) {
  return engine::WriteBundleArchive({{"text.txt", std::move(text)}});
}

// Version 1.0.0 is installed, and 1.0.1, with another script, is on the server.
class LauncherTest : public test::ScriptTest {
 protected:
  explicit LauncherTest(bool tls = false) : server(site.path(), tls) {
    // Set before Restart, so that the new run already knows the server's address.
    options.info.lan_server = server.Url();
    Restart();
    Release("1.0.0").Install();
    Release("1.0.1").Publish(site / "static/debug");
  }

  // The version is also written into the script, so GameMain's bundle differs between releases
  // while Common/Main.lua stays the same. Calling App afterwards relabels a release without
  // changing its scripts, which some tests use.
  test::Content& Release(const std::string& version) {
    return content.App(version)
        .Script("Common/Main.lua", "")
        .Script("GameMain.lua", "GameMain = {Start = function() end}; function Version() return '" +
                                    version + "' end");
  }

  static bool Started() { return LuaManager::Instance().HasGameStart(); }
  static bool Asking() { return UpdateConfirmView::Instance().IsOpen(); }
  static std::string Label(std::string_view name) {
    return GameObject::Find(name)->GetComponent<engine::Text>()->text();
  }

  // Runs until something happens: "version <n>" when the game starts, or else the question asked.
  std::string Next() {
    // Waits for either outcome; if neither comes, the expectation fails here and names the place.
    EXPECT_TRUE(RunUntil([] { return Started() || Asking(); }));
    RunFrames();
    // Text of the dialog, returned as it is, so a wrong question shows up in the failed
    // comparison.
    if (!Started()) return Label("CLabel_label");
    return "version " + LuaManager::Instance().GetFunction("Version").Call().As<std::string>();
  }
  std::string Launch() {
    LoadFirstScene();
    return Next();
  }
  void Press(std::string_view button) { test::UiDriver(*this).Click(GameObject::Find(button)); }
  // Presses the single button of a one-button dialog and waits for whatever follows.
  std::string Confirm() {
    Press("middle");
    return Next();
  }

  // Confirms whatever is asked: on a loaded machine a sound transfer may seem to stall.
  std::string Finish() {
    std::string state = Next();
    // Bounded at ten tries, so that a launcher which keeps asking ends in a failed comparison and
    // not in an endless loop.
    for (int tries = 0; tries < 10 && !Started(); ++tries) state = Confirm();
    return state;
  }

  // Serves the file's real bytes but halts after nine of them. server.Resume() lets the rest
  // follow, and the file then arrives whole.
  void Stall(const std::string& path) {
    server.Serve(
        path, {.body = site.Read(path.substr(1)), .then = Reply::Then::kStall, .after_bytes = 9});
  }
  // Counts exact paths over the whole life of the server, so requests from before a Restart are
  // included.
  int RequestsFor(const std::string& path) const {
    return std::ranges::count(server.requests(), path);
  }
  // version.ab appears in the cache only when the update is complete, which makes it the sign of a
  // recorded update.
  bool Recorded() const { return fs::exists(dir() / "data/res/version.ab"); }

  // Declared before server, whose constructor takes its path; members are built in this order and
  // destroyed in reverse.
  test::TempDir site;
  test::HttpServer server;
  test::Content content;
};

TEST_F(LauncherTest, OffersTheSizeAndHandsOverOnlyOnceTheUpdateIsRecorded) {
  // Compression must not shrink the file, or the offered size would be wrong. The bytes are the
  // top eight bits of a 64-bit state that wraps around, so they look random but repeat in each
  // run. 1,500,000 / 1,048,576 is 1.43, shown as 1.4 M.
  std::string noise(1'500'000, 0);
  for (uint64_t state = 1; char& byte : noise)
    byte = (state = state * 6364136223846793005 + 1) >> 56;
  content.Asset("big.bytes", noise).Publish(site / "static/debug");
  // The dependency manifest comes after the listed files, so with it stalled the bar can stand at
  // 100% while the update is still open.
  Stall(kDependencies);

  EXPECT_EQ(Launch(), "你有 1.4 M 资源需要热更!");
  EXPECT_EQ(Label("versionLbl"), "1.0.0");
  EXPECT_EQ(Confirm(), "信号太弱,请检查网络!");
  EXPECT_EQ(Label("percentageLbl"), "100%");
  EXPECT_EQ(Label("progressLbl"), "下载更新 1.4M/1.4M");
  // The main check: the counted bytes are down, yet nothing is recorded and the game has not
  // started.
  EXPECT_FALSE(Recorded());

  server.Resume();
  EXPECT_EQ(Finish(), "version 1.0.1");
  EXPECT_TRUE(Recorded());
  // After the handover the Shell object carries the Main component and the update screen is gone.
  EXPECT_TRUE(GameObject::Find("Shell")->GetComponent(*engine::Type::Find("Main")));
  EXPECT_FALSE(GameObject::Find("percentageLbl"));
  EXPECT_EQ(engine::Application::target_frame_rate(), 45);
}

// One fault of the server: the reply given for one path and a part of the message that it must
// leave in the log. name becomes part of the test's name, so it may hold only letters and digits.
struct Misbehaviour {
  const char* name;
  std::string path;
  Reply reply;
  const char* logged;
};

std::vector<Misbehaviour> Misbehaviours() {
  const std::string part(100, 'x');
  // Builds a case whose manifest is well packed but has bad lines. A line has four fields divided
  // by "|": the name first, the MD5 third and the size last.
  const auto manifest = [](const char* name, const std::string& lines, const char* logged) {
    return Misbehaviour{name, kManifest, {TextBundle(lines)}, logged};
  };
  const std::string md5 = "0123456789abcdef0123456789abcdef";  // of the right form, and no file's
  // The names try several spellings: a path that climbs out, an absolute one, a backslash,
  // "./version.ab" for the version file, and BuildInfo.ab, which differs from the manifest's own
  // name only in case. RepeatedName uses a carriage return, which must not hide the repetition. In
  // two cases a good first line precedes the bad one, so one bad line has to refuse the whole
  // manifest. FileEndless halts after 524,288 of its 1,048,576 bytes.
  return {
      {"VersionMissing", kVersion, {.status = 404}, "404"},
      {"VersionStalls", kVersion, {part, 200, "", Reply::Then::kStall, 9}, "stalled"},
      {"VersionEmpty", kVersion, {""}, "no valid version"},
      {"VersionEscapes", kVersion, {TextBundle("2/../../x")}, "no valid version"},
      {"VersionOverflows", kVersion, {TextBundle("999999.0.0")}, "no valid version"},
      {"ManifestReset", kManifest, {part, 200, "", Reply::Then::kDisconnect, 9}, "buildinfo.ab"},
      {"ManifestJunk", kManifest, {part}, "lists nothing"},
      manifest("ShortLine", "a.ab|0|" + md5 + "|1\nb.ab|0|" + md5, "fewer than four"),
      manifest("BadSize", "a.ab|0|" + md5 + "|-1", "bad size"),
      manifest("RepeatedName", "a.ab|0|" + md5 + "|1\r\na.ab|0|" + md5 + "|1", "repeats"),
      manifest("EscapingName", "a.ab|0|" + md5 + "|0\n../logs/x|0|" + md5 + "|0",
               "may not be installed"),
      manifest("AbsoluteName", "/tmp/x|0|" + md5 + "|0", "may not be installed"),
      manifest("BackslashName", "a\\b|0|" + md5 + "|0", "may not be installed"),
      manifest("NamesTheVersion", "./version.ab|0|" + md5 + "|0", "may not be installed"),
      manifest("NamesItself", "BuildInfo.ab|0|" + md5 + "|0", "may not be installed"),
      // Each of these once switched the check of the file off.
      manifest("NoDigest", "luascripts/lua.ab|x||565", "MD5 that is not 32"),
      manifest("ShortDigest", "luascripts/lua.ab|x|abc|565", "MD5 that is not 32"),
      manifest("UpperCaseDigest", "luascripts/lua.ab|x|0123456789ABCDEF0123456789ABCDEF|565",
               "MD5 that is not 32"),
      manifest("DigestOfNoDigits", "luascripts/lua.ab|x|0123456789abcdefghijklmnopqrstuv|565",
               "MD5 that is not 32"),
      manifest("LongDigest", "luascripts/lua.ab|x|" + md5 + "0|565", "MD5 that is not 32"),
      {"FileMissing", kScripts, {.status = 404}, "404"},
      {"FileReset", kScripts, {part, 200, "", Reply::Then::kDisconnect, 9}, "lua.ab"},
      {"FileWrong", kScripts, {part}, "md5 fail"},
      {"FileEndless",
       kScripts,
       {std::string(1 << 20, 'x'), 200, "", Reply::Then::kStall, 1 << 19},
       "下载失败:"},
      {"DependenciesWrong", kDependencies, {TextBundle("x")}, "no dependency manifest"},
  };
}

class BadServerTest : public LauncherTest, public testing::WithParamInterface<Misbehaviour> {};

TEST_P(BadServerTest, KeepsTheGameFromStartingUntilItIsMended) {
  const Misbehaviour& bad = GetParam();
  // Replaces the reply for this path alone; the others are still served from the site folder.
  server.Serve(bad.path, bad.reply);
  Launch();
  // The fault lasts, so each retry has to end in a question again and never in a started game.
  for (int tries = 0; tries < 4; ++tries) EXPECT_THAT(Confirm(), HasSubstr("请检查网络"));
  EXPECT_THAT(GLog::GetLogInfo(), HasSubstr(bad.logged));

  // Gathers the files that the failed tries left under data, apart from the log files, which are
  // expected.
  std::set<std::string> written;
  for (const auto& entry : fs::recursive_directory_iterator(dir() / "data")) {
    const std::string name = entry.path().lexically_relative(dir() / "data");
    if (entry.is_regular_file() && !name.starts_with("logs/l_")) written.insert(name);
  }
  // The dependency manifest is fetched last, so the files before it are rightly in the cache by
  // then. Only the manifest itself and the version record must be missing.
  if (bad.path == kDependencies)
    std::erase_if(written, [](const auto& name) {
      return name.starts_with("res/") && name != "res/resoutput.ab" && name != "res/version.ab";
    });
  EXPECT_THAT(written, testing::IsEmpty());

  server.Resume();
  // An empty handler withdraws the staged reply, and the site's own file is served again.
  server.Serve(bad.path, test::HttpServer::Handler());
  EXPECT_EQ(Finish(), "version 1.0.1");
  TakeLines("cannot load the bundle");
}

INSTANTIATE_TEST_SUITE_P(Server, BadServerTest, testing::ValuesIn(Misbehaviours()),
                         [](const auto& info) { return info.param.name; });

// What a manifest may unpack to holds to the byte, here with line feeds after its lines.
TEST_F(LauncherTest, AManifestMayFillItsBoundAndNoMore) {
  // Starts from the real manifest, so that the padded one is valid in everything but its length.
  const std::string lines = engine::ReadBundleArchive(site.Read(kManifest.substr(1))).at(0).bytes;
  const auto padded = [&](size_t size) {
    return TextBundle(lines + std::string(size - lines.size(), '\n'));
  };
  // One byte over the bound has to be refused, and exactly the bound accepted. Testing both sides
  // catches a comparison that is off by one.
  server.Serve(kManifest, {padded(kMaxBuildInfoBytes + 1)});
  EXPECT_EQ(Launch(), "信号中断,请检查网络!");
  TakeLines(fmt::format("text.txt: unpacks to over {} bytes", kMaxBuildInfoBytes));

  server.Serve(kManifest, {padded(kMaxBuildInfoBytes)});
  EXPECT_EQ(Finish(), "version 1.0.1");
}

class UntrustedServerTest : public LauncherTest {
 protected:
  // The server speaks TLS with a certificate that the launcher does not accept.
  UntrustedServerTest() : LauncherTest(/*tls=*/true) {}
};

TEST_F(UntrustedServerTest, IsAskedForNothingAndRefusingQuits) {
  EXPECT_EQ(Launch(), "信号中断,请检查网络!");
  EXPECT_THAT(GLog::GetLogInfo(), HasSubstr("certificate"));
  // The connection ends at the certificate, before any request is sent. Closing the question then
  // quits with status 0.
  EXPECT_THAT(server.requests(), testing::IsEmpty());
  Press("close");
  EXPECT_EQ(engine::Application::exit_status(), 0);
}

// What stood where the update writes once failed it on every try.
TEST_F(LauncherTest, WhatStandsInTheUpdatesWayIsSetAside) {
  // Writing a file below the path turns the path itself into a folder that is not empty.
  const auto folder = [&](const char* path) { dir().Write(fmt::format("data/{}/in", path), ""); };
  const auto file = [&](const char* path) { dir().Write(fmt::format("data/{}", path), "x"); };
  const auto fifo = [&](const char* path) {
    // mkfifo creates no parent folders, so they are made first.
    fs::create_directories((dir() / "data" / path).parent_path());
    ASSERT_EQ(mkfifo((dir() / "data" / path).c_str(), 0600), 0);
  };
  const std::pair<const char*, std::function<void(const char*)>> obstacles[] = {
      {"patch/luascripts/lua.ab", folder},
      {"res/luascripts/lua.ab", folder},
      {"res/buildinfo.ab", folder},
      {"res/version.ab", folder},
      {"res/version.ab", fifo},
      {"res", file},
      {"patch", file},
      {"res/luascripts", file},
      {"patch/luascripts", file},
  };
  // Each round clears the cache and the downloads, so that the obstacle is the one thing in the
  // way of a first update.
  for (const auto& [obstacle, make] : obstacles) {
    SCOPED_TRACE(obstacle);
    fs::remove_all(dir() / "data/res");
    fs::remove_all(dir() / "data/patch");
    make(obstacle);
    Restart();
    EXPECT_EQ(Launch(), "你有 0.0 M 资源需要热更!");
    EXPECT_EQ(Finish(), "version 1.0.1");
    // Exactly one item may be moved: neighbours of the obstacle must stay where they are.
    EXPECT_EQ(TakeLines("was set aside").size(), 1u);
    TakeLines("unfinished.txt");
    // The game empties the download folder of its files when it starts.
    const fs::path aside = dir() / "data" / (obstacle + std::string(".damaged"));
    if (!std::string_view(obstacle).starts_with("patch")) {
      // symlink_status looks at the entry itself and does not open it, so the check also works for
      // the FIFO.
      EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
    }
    Restart();
    // A second start without a question shows that the update was stored whole in spite of the
    // obstacle.
    EXPECT_EQ(Launch(), "version 1.0.1");
  }
  // With nothing to fetch, the game still makes the download folder.
  fs::remove_all(dir() / "data/patch");
  dir().Write("data/patch", "x");
  Restart();
  EXPECT_EQ(Launch(), "version 1.0.1");
  EXPECT_EQ(TakeLines("was set aside").size(), 1u);
  EXPECT_TRUE(fs::is_directory(dir() / "data/patch"));
}

TEST_F(LauncherTest, ARestartDuringATransferLeavesOneRun) {
  Stall(kScripts);
  Launch();
  Press("middle");
  // Waits until the transfer is really under way; a change of network before the request would
  // test something else.
  ASSERT_TRUE(RunUntil([&] { return RequestsFor(kScripts) == 1; }));
  // The change of network during the transfer is what pauses the download and brings up the
  // question.
  engine::Device::Get().reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
  EXPECT_EQ(Next(), "信号中断,请检查网络!");
  EXPECT_TRUE(HttpDownload::Instance().IsPauseState());

  Press("middle");
  server.Resume();
  EXPECT_EQ(Next(), "version 1.0.1");
  // Still one request after the player confirms: the paused transfer goes on, and no second one
  // runs beside it.
  EXPECT_EQ(RequestsFor(kScripts), 1);
}

TEST_F(LauncherTest, QuittingDuringATransferLeavesNoThread) {
  Stall(kScripts);
  Launch();
  Press("middle");
  // The partial file on disk shows that the transfer thread has begun to write.
  ASSERT_TRUE(RunUntil([&] { return fs::exists(dir() / "data/patch/luascripts/lua.ab"); }));
  // Stopping has to end the threads even though the server is silent, and to remove the partial
  // download.
  Stop();
  EXPECT_THAT(test::ThreadNames(),
              testing::Not(testing::Contains(testing::AnyOf("web", "web digest"))));
  EXPECT_FALSE(fs::exists(dir() / "data/patch/luascripts/lua.ab"));
}

TEST_F(LauncherTest, WaitsForTheNetworkAndAsksNothingWhenNoFileDiffers) {
  // The installed scripts under a higher version number: the manifest then lists nothing that
  // differs from the package.
  Release("1.0.0").App("1.0.1").Publish(site / "static/debug");
  engine::Device::Get().reachability = NetworkReachability::NotReachable;
  EXPECT_EQ(Launch(), "信号中断,请检查网络!");
  engine::Device::Get().reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  EXPECT_EQ(Confirm(), "version 1.0.0");
  // With no file to fetch, the three descriptions are still requested, in this order, and the new
  // version is recorded without a question. The game says 1.0.0 because its scripts are the old
  // ones.
  EXPECT_THAT(server.requests(), testing::ElementsAre(kVersion, kManifest, kDependencies));
  EXPECT_TRUE(Recorded());
}

TEST_F(LauncherTest, ANewerPackageDropsTheCacheAndIgnoresAnOlderServer) {
  LoadFirstScene();
  EXPECT_EQ(Finish(), "version 1.0.1");
  Restart();
  // The new package is above both the cached 1.0.1 and the 1.0.1 on the server, so the cache is
  // dropped and no update is offered.
  Release("1.1.0").Install();
  EXPECT_EQ(Launch(), "version 1.1.0");
  EXPECT_FALSE(fs::exists(dir() / "data/res"));
}

TEST_F(LauncherTest, HalfAnUpdateThatWillNeverBeFinishedIsDropped) {
  // Failing the last file stops the update after the scripts are in the cache but before the
  // version is recorded.
  server.Serve(kDependencies, {.status = 404});
  // Leaves such a half update behind and restarts. The check in between makes sure that there is
  // really something to drop.
  const auto cut_short = [&] {
    Release("1.0.1").Publish(site / "static/debug");
    Restart();
    Launch();
    Confirm();
    ASSERT_TRUE(fs::exists(dir() / "data/res/luascripts/lua.ab"));
    Restart();
  };

  cut_short();
  Release("1.0.0").Publish(site / "static/debug");  // the release is withdrawn
  // The server now offers what the package already has, so the half update cannot be finished, and
  // its scripts must not be run.
  EXPECT_EQ(Launch(), "version 1.0.0");

  cut_short();
  Release("1.1.0").Install();
  // Here the package itself has overtaken the half update.
  EXPECT_EQ(Launch(), "version 1.1.0");
}

// Cut short after the version was recorded: the next release fetches only what it changes.
TEST_F(LauncherTest, AMarkNamingTheRecordedVersionIsOnlyRemoved) {
  Release("1.0.1").Asset("Config/added.txt", "new in 1.0.1").Publish(site / "static/debug");
  LoadFirstScene();
  EXPECT_EQ(Finish(), "version 1.0.1");
  // The mark names the version that version.ab already records, so the cache is whole and only the
  // mark has to go.
  dir().Write("data/res/unfinished.txt", "1.0.1");
  Release("1.0.2").Publish(site / "static/debug");
  Restart();
  EXPECT_EQ(Launch(), "你有 0.0 M 资源需要热更!");
  EXPECT_EQ(Finish(), "version 1.0.2");
  // Only the scripts changed since 1.0.1. A request for added.ab would mean that the cache had
  // been thrown away.
  EXPECT_EQ(RequestsFor(kBase + "v1.0.2/luascripts/lua.ab"), 1);
  EXPECT_EQ(RequestsFor(kBase + "v1.0.2/config/added.ab"), 0);
  EXPECT_FALSE(fs::exists(dir() / "data/res/unfinished.txt"));
}

// A mark that cannot be read once stopped every start.
TEST_F(LauncherTest, AnUnreadableMarkDropsTheCacheAsUnfinished) {
  LoadFirstScene();
  EXPECT_EQ(Finish(), "version 1.0.1");
  // A folder with something in it can neither be read as a file nor be deleted by a plain remove.
  fs::create_directories(dir() / "data/res/unfinished.txt/inside");
  Restart();
  LoadFirstScene();
  EXPECT_EQ(Finish(), "version 1.0.1");
  TakeLines("unfinished.txt");
  EXPECT_FALSE(fs::exists(dir() / "data/res/unfinished.txt"));
  // The second request for the scripts proves that the cache was emptied and fetched again.
  EXPECT_EQ(RequestsFor(kScripts), 2);
}

// Before any version is recorded, an unreadable mark read as that version, and could not go; a
// FIFO blocked the start.
TEST_F(LauncherTest, AnUnreadableMarkOfAFirstUpdateDropsTheCache) {
  const fs::path mark = dir() / "data/res/unfinished.txt";
  // Three forms of an unreadable mark: a folder, a link to a folder and a FIFO. Both folders hold
  // a file, so that removing them takes more than one step.
  const std::function<void()> marks[] = {
      [&] { dir().Write("data/res/unfinished.txt/inside", "1.0.1"); },
      [&] {
        dir().Write("data/elsewhere/inside", "1.0.1");
        fs::create_directory_symlink(dir() / "data/elsewhere", mark);
      },
      [&] { ASSERT_EQ(mkfifo(mark.c_str(), 0600), 0); },
  };
  for (const auto& make : marks) {
    fs::remove_all(dir() / "data/res");
    dir().Write("data/res/luascripts/lua.ab", "half");  // what the first update left
    make();
    Restart();
    EXPECT_EQ(Launch(), "你有 0.0 M 资源需要热更!");
    EXPECT_EQ(Finish(), "version 1.0.1");
    TakeLines("unfinished.txt");
    EXPECT_TRUE(fs::is_regular_file(dir() / "data/res/version.ab"));
    // symlink_status does not follow links, so a link left behind would still be found here.
    EXPECT_FALSE(fs::exists(fs::symlink_status(mark)));
  }
  // Only the link may be removed, not what it points to.
  EXPECT_TRUE(fs::exists(dir() / "data/elsewhere/inside"));
}

TEST_F(LauncherTest, AnUnreadableLocalRecordMeansEverythingIsFetched) {
  // Neither record can be read: one is no bundle, the other is a good bundle with a bad line.
  dir().Write("data/res/version.ab", "junk");
  dir().Write("data/res/buildinfo.ab", TextBundle("junk"));
  LoadFirstScene();
  EXPECT_EQ(Finish(), "version 1.0.1");
  // This bundle is the same in both releases and would normally be skipped; the request shows that
  // nothing was taken as already present.
  EXPECT_EQ(RequestsFor(kBase + "v1.0.1/luascripts/common.ab"), 1);
  TakeLines("cannot load the bundle");
}

// A start looks at each cached file's stamp, and digests a file only when that has moved, or when
// a cache from before the record has none.
TEST_F(LauncherTest, ACachedFileIsDigestedOnlyWhereItMayHaveChanged) {
  LoadFirstScene();
  EXPECT_EQ(Finish(), "version 1.0.1");
  const std::string recorded = dir().Read("data/res/installed.txt");
  // Changes the stamp but not the bytes, so the digest still matches: the start has to refresh the
  // record without fetching the file.
  fs::permissions(dir() / "data/res/luascripts/lua.ab", fs::perms::owner_all);  // the same bytes
  Restart();
  EXPECT_EQ(Launch(), "version 1.0.1");
  const std::string restamped = dir().Read("data/res/installed.txt");
  EXPECT_NE(restamped, recorded);

  fs::remove(dir() / "data/res/installed.txt");
  Restart();
  EXPECT_EQ(Launch(), "version 1.0.1");
  // Without a record the files are digested anew, which must give the same record as before.
  EXPECT_EQ(dir().Read("data/res/installed.txt"), restamped);

  // Now both the record and the file are spoiled, so the file has to be fetched again. The bad
  // copies are kept under a .damaged name.
  dir().Write("data/res/installed.txt", "junk");
  dir().Write("data/res/luascripts/lua.ab", "junk");
  Restart();
  LoadFirstScene();
  EXPECT_EQ(Finish(), "version 1.0.1");
  EXPECT_EQ(RequestsFor(kScripts), 2);
  EXPECT_EQ(dir().Read("data/res/installed.txt.damaged"), "junk");
  EXPECT_EQ(dir().Read("data/res/luascripts/lua.ab.damaged"), "junk");
}

// The file is fetched from the server's release when that is newer; an older one cannot make the
// cache whole, and the package's release is updated to it instead.
TEST_F(LauncherTest, AFileThatTheCacheLacksComesWithTheNextRelease) {
  LoadFirstScene();
  EXPECT_EQ(Finish(), "version 1.0.1");
  // An empty file in place of the scripts stands for one that the cache lacks.
  dir().Write("data/res/luascripts/lua.ab", "");
  // Release 1.0.2 has the same scripts as 1.0.1, so nothing but the lost file needs fetching, and
  // the game still reports 1.0.1.
  Release("1.0.1").App("1.0.2").Publish(site / "static/debug");
  Restart();
  LoadFirstScene();
  EXPECT_EQ(Finish(), "version 1.0.1");
  EXPECT_EQ(RequestsFor(kBase + "v1.0.2/luascripts/lua.ab"), 1);
  EXPECT_EQ(RequestsFor(kBase + "v1.0.2/luascripts/common.ab"), 0);

  dir().Write("data/res/luascripts/lua.ab", "");
  // The server is now older than the cache. It equals the package, so after the cache is dropped
  // there is nothing to fetch.
  Release("1.0.0").Publish(site / "static/debug");
  Restart();
  EXPECT_EQ(Launch(), "version 1.0.0");
  EXPECT_FALSE(fs::exists(dir() / "data/res"));
}

TEST_F(LauncherTest, AMissingExpansionFileEndsTheRun) {
  content.ReadOnly("syscfg.json", R"({"AgentID": 2, "IsObb": true})").Install();
  EXPECT_EQ(Launch(), "The obb is not find");
  EXPECT_TRUE(GameObject::Find("CButton_Tips"));
  Press("middle");
  EXPECT_EQ(engine::Application::exit_status(), 0);
  // The run ends at the missing file, before the SDK is initialized.
  EXPECT_THAT(GLog::GetLogInfo(), testing::Not(HasSubstr("sdkInit")));
}

// An app configuration that cannot be used names no server: the game starts where it needs none,
// and the player is asked to reconnect where it does.
TEST_F(LauncherTest, AnAppConfigurationThatIsNoJsonObjectStopsNoStart) {
  // One text that does not parse, and two that do but are no object; the log must tell these two
  // kinds apart.
  const struct {
    const char* appcfg;
    const char* fault;
  } cases[] = {{"not json {", "parse error"},
               {"[1, 2]", "a JSON object was expected"},
               {R"("text")", "a JSON object was expected"}};
  for (const auto& [appcfg, fault] : cases) {
    SCOPED_TRACE(appcfg);
    // The log grows over the cases, so each one searches only what was added after this point.
    const size_t logged = GLog::GetLogInfo().size();
    const auto log = [&] { return GLog::GetLogInfo().substr(logged); };
    content.ReadOnly("appcfg.json", appcfg).ReadOnly("syscfg.json", R"({"AgentID": 2})");
    Release("1.0.0").Install();
    EXPECT_EQ(Launch(), "你有 0.0 M 资源需要热更!");
    EXPECT_EQ(Finish(), "version 1.0.1");
    EXPECT_THAT(log(), HasSubstr("[WARNING]: the app configuration (appcfg.json, or the SDK's "
                                 "message) cannot be read and is not kept: "));
    EXPECT_THAT(log(), HasSubstr(fault));
    EXPECT_THAT(log(), HasSubstr("[ERROR]: json cant not args:   rawString ; Update ; bundleURL"));
    EXPECT_EQ(SystemConfig::GetAppCfgString(), "");

    Restart();
    // The same broken configuration with settings that need its server address: now the launcher
    // has to ask instead of starting.
    content.ReadOnly("syscfg.json", R"({"AgentID": 2, "AppType": 2, "AppWeb": 2})").Install();
    EXPECT_EQ(Launch(), "信号中断,请检查网络!");
    EXPECT_EQ(Label("middle/label"), "重连");
    // Removes the update that this case installed, so that the next one is offered it again.
    fs::remove_all(dir() / "data/res");
    Restart();
  }
}

TEST_F(LauncherTest, ScriptsCheckAndUpdate) {
  content.Asset("Audio/Sound/XT-TY-10003-1.wav", test::Wav(0.1f)).Publish(site / "static/debug");
  // With AppUpdate off the launcher starts the installed release without asking, which leaves the
  // check and the update to the scripts.
  Release("1.0.0").ReadOnly("syscfg.json", R"({"AppUpdate": false})").Install();
  EXPECT_EQ(Launch(), "version 1.0.0");
  RunLua(R"(manager = Vek.TZ.UpdateManager.Instance
            assert(manager:VersionToNum("1.2.10.7") == 10210 and manager:VersionToNum("10203") == 10203)
            assert(Vek.TZ.Shell.uiRoot.name == "UIRoot"))");
  ExpectLuaError("manager:VersionToNum('1.2')", "no resource version");
  // The answer comes through a callback, so it is reset to nil first and awaited; otherwise a
  // second call could read the answer of the first.
  const auto up_to_date = [&] {
    RunLua("answer = nil; manager:CheckIsNeedUpdate(function(current) answer = current end)");
    EXPECT_TRUE(RunUntil([&] { return !Eval("answer").is_nil(); }));
    return Eval("answer").As<bool>();
  };
  EXPECT_FALSE(up_to_date());

  // Drives an update from Lua: the first function runs when the game may be entered, the last one
  // reports the files done and the total.
  RunLua(
      "manager:OnStart(function() entered = true end, nil, function(_, _, done, all) files = done "
      ".. '/' .. all end)");
  ASSERT_TRUE(RunUntil(&Asking));
  RunFrames();
  Press("middle");
  EXPECT_EQ(Eval("manager.bStartDownload"), true);
  ASSERT_TRUE(RunUntil([&] { return Eval("entered") == true; }));
  EXPECT_EQ(Eval("files"), "2/2");
  EXPECT_TRUE(up_to_date());
  // A failed check answers false, the same as an outdated version.
  server.Serve(kVersion, {.status = 500});
  EXPECT_FALSE(up_to_date());
}

TEST_F(LauncherTest, TheBarTakesSixtyFramesAndCompletesOnce) {
  LoadFirstScene();
  RunFrames();
  UpdateView& view = UpdateView::Instance();
  // Lets the screen settle before its state is replaced, so that the counts below start from a
  // known point.
  RunFrames(5);
  int completions = 0;
  view.SetUpdateState(
      UpdateState::CheckVersion, [&] { ++completions; }, 0, 0);
  view.SetProgress(1, false);
  // Roughly a third of the way after 19 frames, although the target was set to full at once: the
  // bar moves at its own pace.
  RunFrames(19);
  EXPECT_THAT(Label("percentageLbl"), testing::AnyOf("34%", "35%"));
  // 19 + 41 makes the 60 frames of the bar. The completion must not come earlier, and after ten
  // more frames it must have come exactly once.
  RunFrames(41);
  EXPECT_EQ(completions, 0);
  RunFrames(10);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Label("tipsLbl"), "检查资源中..");

  // Begins a hair below full, where rounding could make the bar finish at once, twice or not at
  // all; over ten seconds just one completion may be added.
  view.SetUpdateState(
      UpdateState::None, [&] { ++completions; }, 0, 0.9999999f);
  view.SetProgress(1, false);
  RunSeconds(10);
  EXPECT_EQ(completions, 2);
  EXPECT_THAT(Label("tipsLbl"), testing::StartsWith("猴子正在整理存钱罐中"));
  // The size is rounded to one decimal and grouped by thousands, so 1234.56 becomes 1,234.6.
  EXPECT_EQ(FormatMegabytes(1234.56 * 1048576), "1,234.6");
}

// The dictionary that docs/content.md gives as the list of the launcher's texts.
std::string LauncherDictionary() {
  const std::string docs = base::ReadFile(test::SourceDir() / "docs/content.md");
  // The comment line with the file's path marks the dictionary's start, and the closing fence of
  // the code block its end. If the path in the document changes, the test throws instead of
  // running with no dictionary.
  const size_t begin = docs.find("// bundles/Language/Word/language_2.txt\n");
  if (begin == std::string::npos) base::Throw("docs/content.md has no launcher dictionary");
  return docs.substr(begin, docs.find("```", begin) - begin);
}

// The texts that the launcher's screens show, and not one in Chinese.
std::string ShownTexts() {
  std::string shown;
  for (const auto& text : engine::FindObjectsOfType<engine::Text>()) {
    if (text->text().empty()) continue;
    shown += text->text() + "|";
    // In UTF-8 the bytes of a character outside ASCII have the top bit set, so a single such byte
    // betrays a text that was not translated.
    EXPECT_FALSE(std::ranges::any_of(text->text(), [](char c) { return c & 0x80; }))
        << text->text();
  }
  return shown;
}

TEST_F(LauncherTest, AGamesDictionaryTranslatesEveryTextOfTheLaunchersScreens) {
  // The index 2 set below selects language_2.txt; the two numbers have to agree.
  Release("1.0.0").Asset("Language/Word/language_2.txt", LauncherDictionary()).Install();
  engine::PlayerPrefs::SetInt("hok_languageidx", 2);
  Stall(kScripts);

  EXPECT_EQ(Launch(), "An update of 0.0 MB is ready.");
  EXPECT_EQ(ShownTexts(), "100%|Updating..|1.0.0|Notice|An update of 0.0 MB is ready.|OK|");
  EXPECT_EQ(Confirm(), "The signal is too weak: please check the network.");
  EXPECT_THAT(ShownTexts(), HasSubstr("|Reconnect|"));
  EXPECT_THAT(Label("progressLbl"), testing::StartsWith("Downloading 0.0M/0.0M"));
  std::set<std::string> tips;
  // The tip changes after about ten seconds, so five spans of 10.1 seconds show the five tips, in
  // whatever order.
  for (int shown = 0; shown < 5; ++shown) {
    RunSeconds(10.1f);
    // Keeps the first two words: the search for a space begins at position 4, just after "The ",
    // so "The monkey is" would give "The monkey".
    tips.insert(Label("tipsLbl").substr(0, Label("tipsLbl").find(' ', 4)));
    ShownTexts();
  }
  EXPECT_EQ(tips, (std::set<std::string>{"The monkey", "The panda", "The penguins'", "The rabbit",
                                         "The rooster"}));

  // The other questions, each at a start of its own.
  server.Serve(kVersion, {.status = 404});
  Restart();
  EXPECT_EQ(Launch(), "No connection: please check the network.");
  EXPECT_THAT(ShownTexts(), HasSubstr("|Checking for updates"));
  // Restores the version file before the scripts are made to fail, as the launcher would otherwise
  // never get as far as the transfer.
  server.Serve(kVersion, test::HttpServer::Handler());
  server.Serve(kScripts, {.status = 404});
  Restart();
  Launch();
  EXPECT_EQ(Confirm(), "The connection broke: please check the network.");
  ShownTexts();
  Restart();
  content.ReadOnly("syscfg.json", R"({"AgentID": 2, "IsObb": true})").Install();
  EXPECT_EQ(Launch(), "The expansion file is missing.");
  EXPECT_THAT(ShownTexts(), HasSubstr("|Error|"));
}

TEST_F(LauncherTest, TwoButtonDialogsAnswerOrJustClose) {
  LoadFirstScene();
  RunFrames();
  // Takes the update screen away, so that the dialogs are tested by themselves.
  UpdateView::Instance().Hide();
  std::string answers;
  const auto note = [&](bool confirmed) { answers += confirmed ? "yes " : "no "; };
  // Three buttons give only two answers: confirm says yes, and one of the other two closes the
  // dialog without a word.
  for (const char* button : {"confirm", "close", "cancel"}) {
    UpdateConfirmView::Instance().OpenView(ConfirmType::Two, "first", note, "L", "R", "M", "T");
    // A question opened while another is showing is dropped, so "first" must still be on the
    // screen.
    UpdateConfirmView::Instance().OpenView(ConfirmType::One, "dropped", nullptr, "", "", "", "");
    EXPECT_EQ(Next(), "first");
    EXPECT_FALSE(GameObject::Find("middle"));
    Press(button);
  }
  EXPECT_EQ(answers, "yes no ");

  UpdateNoticeView::Instance().OpenView(ConfirmType::Two, "notice", note, "L", "R", "M", "T");
  // 25 hours and 65.5 seconds are shown as 1:1:5. Whole days are left out, the fraction of a
  // second is cut off, and the parts get no leading zeros.
  UpdateNoticeView::Instance().SetCountDown(25 * 3600 + 65.5f);
  RunFrames();
  EXPECT_EQ(Label("COutline_time"), "1:1:5");
  Press("Entrance");
  EXPECT_EQ(answers, "yes no no ");
  // The answer also closes the notice, and its countdown goes with it.
  EXPECT_FALSE(GameObject::Find("COutline_time"));
}

// What tz-pack holds a game's own templates to, and the screens use nothing else.
TEST_F(LauncherTest, TheClientsOwnScreensHaveEveryPartThatTheLauncherUses) {
  for (const FirstResTemplate* const screen :
       {&kUpdateViewTemplate, &kUpdateConfirmViewTemplate, &kUpdateNoticeViewTemplate}) {
    const std::string file =
        fmt::format("FirstRes/UI/UpdateView/Prefabs/{}.template.json", screen->name);
    // The check throws when a part is absent, so the loop holds the client's own templates to the
    // same rule as a package's.
    EXPECT_NO_THROW(CheckFirstResTemplate(file, *engine::Resources::Load<GameObject>(file)));
  }
}

// A package's template that was changed after it was packed once stopped every start.
TEST_F(LauncherTest, APackagesScreenThatLacksAPartGivesWayToTheClientsOwn) {
  const std::string prefabs = "FirstRes/UI/UpdateView/Prefabs/";
  // Puts a copy of the client's template into the package with one part renamed. The assertion
  // guards against a part that no longer exists: the copy would then be undamaged and the test
  // would prove nothing.
  const auto damage = [&](const std::string& screen, std::string_view part) {
    const std::string file = prefabs + screen + ".template.json";
    const std::string name = fmt::format(R"("name": "{}")", part);
    const std::string own(*engine::Resources::Read(file));
    ASSERT_THAT(own, HasSubstr(name));
    const fs::path packaged = engine::Application::streaming_assets_path() + "/" + file;
    fs::create_directories(packaged.parent_path());
    base::WriteFile(packaged, base::ReplaceAll(own, name, R"("name": "Other")"));
  };
  damage("UpdateView", "CSprite_biaoqing1");
  damage("UpdateConfirmView", "CLabel_label");

  EXPECT_EQ(Launch(), "你有 0.0 M 资源需要热更!");
  EXPECT_EQ(Finish(), "version 1.0.1");
  // The message gives the part's path within the screen, here below loading, so the reader of the
  // log can find it.
  ExpectLogged(
      fmt::format("the package's {}UpdateView.template.json: the launcher needs a part "
                  "\"loading/CSprite_biaoqing1\"; the client's own stands in",
                  prefabs));
  // Each question builds its dialog anew.
  EXPECT_THAT(TakeLines("UpdateConfirmView.template.json: the launcher needs a part "
                        "\"CLabel_label\"; the client's own stands in"),
              testing::Not(testing::IsEmpty()));
}

TEST_F(LauncherTest, SingleBundlesLoadButCodeDoesNot) {
  // Five bytes of code, which the log has to report as length 5 before the loading fails.
  Release("1.0.1").Asset("code/SarnGame.bytes", "12345").Install();
  EXPECT_EQ(Launch(), "version 1.0.1");
  std::optional<std::string> remote;
  // The load is a routine, so it needs a component to run on and frames to go forward; the result
  // comes through the callback.
  GameObject::Find("Shell")->GetComponent<Shell>()->StartRoutine(SimpleLoadAbRes::AsyncRemoteLoad(
      "Version",
      [&](const auto& assets, const auto&) { remote = SimpleLoadAbRes::TransAbToByte(assets); }));
  // The callback would mean that the code had been accepted, so reaching it fails the test.
  AssemblyLoader::Instance().LoadDlls([] { ADD_FAILURE() << "code was loaded"; });
  ASSERT_TRUE(RunUntil([&] { return remote.has_value(); }));
  RunFrames(2);
  EXPECT_EQ(remote, "1.0.1");
  EXPECT_THAT(GLog::GetLogInfo(),
              testing::ContainsRegex("LoadMainGame Length :5.*SarnGame load fail "));
}

// GoogleTest runs suites whose names end in DeathTest before the others, so the name matters.
class CrashReporterDeathTest : public test::EngineTest {};

TEST_F(CrashReporterDeathTest, ReportsAnUncaughtException) {
  CrashReporter::Configure({.handle_exceptions = true});
  // The noexcept lambda turns the exception into std::terminate; without it the exception would
  // travel up into the test framework and be caught there. The death happens in a child process,
  // and the report is read here from the file it left.
  EXPECT_DEATH([]() noexcept { base::Throw("out of luck"); }(), "");
  // TestBody has to appear after the message, so the report also carries the call stack.
  EXPECT_THAT(dir().Read("data/crash.txt"),
              testing::ContainsRegex("uncaught exception: out of luck.*TestBody"));
}

}  // namespace
}  // namespace tz
