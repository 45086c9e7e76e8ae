/*
 * Runs the client as a child process and judges it from outside: by its exit status, its output,
 * its log, and the files and pictures it leaves. Most tests write a small content folder through
 * Game(), turn it into a PackedGame, and start it with Run() or with a Process made from
 * Command(). Several tests then damage the package or the data folder and run the same PackedGame
 * again. There the order of steps matters, because the first run supplies the defaults that later
 * runs are compared with, and damage done in one step may still be there in the next.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/text.h"
#include "engine/render/texture.h"
#include "support/base/paths.h"
#include "support/pack/content.h"
#include "support/pack/packed_game.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::Not;

// The returned reference points into the caller's temporary Content, which lives until the end of
// the full expression. Callers therefore chain further files and take path() in the same
// expression that uses it; a reference kept for later would dangle.
Content& Game(Content&& content, std::string_view game_main) {
  return content.ReadOnly("syscfg.json", R"({"AppUpdate": false})")
      .Script("Common/Main.lua", "print('common')")
      .Script("GameMain.lua", game_main);
}

TEST(ClientTest, RunsScriptsFromBundlesThroughAnErrorToAnOrderlyQuit) {
  const PackedGame game(Game(Content(), R"(
    local frame, stepped = 0, false
    GameMain = {}
    function GameMain.Start()
      print("start", require("Fight.Skill").name, require("md5").sumhexa("abc"))
    end
    function GameMain.FixedUpdate(time, step) stepped = time > 0 and step > 0 end
    function GameMain.Update(frameTime, unscaledFrameTime)
      frame = frame + 1
      print("frame " .. frame, frameTime == Engine.Time.deltaTime and unscaledFrameTime > 0)
      if frame == 2 then require("Fight.Skill").Cast() end
      if frame == 3 then Engine.Application.Quit(7) end
    end
    function GameMain.Destroy() print("destroy", stepped) end)")
                            .Script("Fight/Skill.lua", R"(
    return {name = "fireball", Cast = function() error("no mana") end})")
                            .path());

  // Frame 2 raises an error after its print, and only frame 3 calls Quit(7). Status 7 thus proves
  // that an error ends one Update and not the run. FixedUpdate sets stepped, so "destroy" followed
  // by true also shows that fixed steps ran with a positive time and step.
  const Process::Result run = game.Run();
  EXPECT_EQ(run.status, 7);
  EXPECT_EQ(run.out,
            "common\nstart\tfireball\t900150983cd24fb0d6963f7d28e17f72\n"
            "frame 1\ttrue\nframe 2\ttrue\nframe 3\ttrue\ndestroy\ttrue\n");
  EXPECT_THAT(run.err, HasSubstr("Fight.Skill:2: no mana"));
  EXPECT_THAT(run.err, testing::ContainsRegex("stack traceback:.*GameMain:11:"));
  EXPECT_THAT(game.Log(), HasSubstr("=====>> Main Start <<====="));
}

TEST(ClientTest, TapsAButtonAndSavesTheLastFrame) {
  // Destroy is defined inside Start so that it can reach the local image. It hides the image while
  // the client quits, so a red centre in the picture shows that the last frame was taken with the
  // image still visible.
  const PackedGame game(Game(Content(), R"(
    GameMain = {}
    function GameMain.Start()
      local object = Engine.GameObject("Paint")
      object.transform:SetParent(Engine.GameObject.Find("UIRoot").transform, false)
      local image = object:AddComponent("Image")
      object:AddComponent("CButton"):AddClick(function()
        image.color = Engine.Color(1, 0, 0)
        Engine.Application.Quit(0)
      end)
      function GameMain.Destroy() image.enabled = false end
    end)")
                            .path());
  const TempDir pictures;
  // The script makes no object named Other, so only the second tap has a target here. Status 0
  // comes from the Quit(0) in the click handler.
  const Process::Result run = game.Run({"--frames", "5000", "--tap", "Other", "--tap", "Paint",
                                        "--screenshot", pictures / "last.png"});
  ASSERT_EQ(run.status, 0) << run.err;

  const engine::Picture picture = engine::Picture::Decode(pictures.Read("last.png"));
  // Four bytes make a pixel. Halving the height before multiplying by the width keeps the index at
  // the start of a row: a picture 4 wide and 2 high gives row 1, column 2, so pixel 6 and byte 24.
  const uint8_t* const middle =
      &picture.rgba[4 * (picture.height / 2 * picture.width + picture.width / 2)];
  EXPECT_GT(middle[0], 150);
  EXPECT_EQ(middle[1], 0);
  // The folder "no" does not exist, so the picture cannot be written. That failure must win over
  // the 0 the script passes to Quit.
  EXPECT_EQ(game.Run({"--tap", "Paint", "--screenshot", pictures / "no/such.png"}).status, 1);
}

TEST(ClientTest, ASignalQuitsInOrder) {
  const PackedGame game(Game(Content(), R"(
    GameMain = {Start = function() print("up") end, Destroy = function() print("down") end})")
                            .path());
  for (const int signal : {SIGINT, SIGTERM}) {
    Process client(game.Command({"--headless", "--fast"}));
    // Waiting for "up" makes sure that Start has run before the signal is sent. An earlier signal
    // could end the client before there is a script whose Destroy can print "down".
    ASSERT_TRUE(client.WaitForOutput("up")) << client.err();
    client.Signal(signal);
    const Process::Result run = client.Wait();
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.out, HasSubstr("down"));
  }
}

TEST(ClientTest, SaysWhyItCannotStart) {
  const PackedGame game(Game(Content(), "GameMain = {}").path());
  // Once the scripts have an environment, the quit calls GameMain.Destroy, which is not there.
  const auto expect_failure = [&](std::string_view reason, bool scripts_told = false) {
    const Process::Result run = game.Run({"--frames", "5000"});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr(reason));
    // Compares both ways: a script exception must be there when expected and absent otherwise,
    // which shows how far the start got before it failed.
    EXPECT_EQ(run.err.find("script exception") != std::string::npos, scripts_told);
  };
  // Status 2 stands for a command line that is refused, as opposed to 1 for a start that fails.
  EXPECT_EQ(game.Run({"--frames", "-1"}).status, 2);
  EXPECT_EQ(game.Run({"--unknown"}).status, 2);

  // Damage is never repaired between the cases, so each one must be reported ahead of those before
  // it: syscfg.json while the manifest is still missing, and app.json while both are still broken.
  // A new case has to be placed with that order in mind.
  ASSERT_TRUE(std::filesystem::remove(game.package() / "assets/luascripts/luascripts"));
  expect_failure("script manifest", /*scripts_told=*/true);
  base::WriteFile(game.package() / "assets/syscfg.json", "{");
  expect_failure("syscfg.json");

  // An identifier that names a folder of its own would make another program's files the game's.
  const TempDir home;
  for (const char* identifier : {".", "..", "com/example"}) {
    base::WriteFile(game.package() / "app.json",
                    fmt::format(R"({{"identifier": "{}", "version": "1", "resourceVersion": "1"}})",
                                identifier));
    // Started by hand without --data, so that the data folder comes from XDG_DATA_HOME and the
    // identifier. The test never creates "share" itself, so its absence afterwards shows that the
    // client refused before it made any folder.
    const Process::Result run = Process({BinaryDir() / "tz-client", "--package", game.package(),
                                         "--headless", "--fast", "--frames", "5"},
                                        {"XDG_DATA_HOME=" + (home / "share").string()})
                                    .Wait();
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr(fmt::format("app.json: identifier: \"{}\" is not a plain "
                                               "dotted name such as com.example.game",
                                               identifier)));
    EXPECT_FALSE(std::filesystem::exists(home / "share"));
  }
  std::filesystem::remove(game.package() / "app.json");
  expect_failure("app.json");
}

// The loading screen, a few frames in, of a game that may bring its own launcher art.
engine::Picture LoadingScreen(const std::string& content) {
  const TempDir pictures;
  const Process::Result run =
      PackedGame(content).Run({"--frames", "10", "--screenshot", pictures / "loading.png"});
  // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this function
  // has a Picture to return.
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  return engine::Picture::Decode(pictures.Read("loading.png"));
}

// Rows counted from the bottom; true when every pixel of the row has the colour of its first.
bool IsPlain(const engine::Picture& picture, int row) {
  // The row must lie between 0 and height - 1. Only red, green and blue are compared, with a
  // tolerance of 2 each, and only within the row, so a background that changes from row to row
  // still counts as plain.
  const uint8_t* const first = &picture.rgba[4 * row * picture.width];
  for (int x = 0; x < picture.width; ++x) {
    for (int channel = 0; channel < 3; ++channel) {
      if (std::abs(first[4 * x + channel] - first[channel]) > 2) return false;
    }
  }
  return true;
}

TEST(ClientTest, TheLoadingScreenShowsTheGamesOwnLogoAndNoOtherGamesName) {
  // The picture of 64 by 22 has the proportions of the logo's 640 by 220 units. Its colour is full
  // red and blue without green, which the three channel checks below look for.
  const engine::Picture own =
      LoadingScreen(Game(Content(), "GameMain = {}")
                        .File("FirstRes/UI/Textures/logo_0.png", Png(64, 22, 0xff00ffff))
                        .path());
  // The logo is 640 by 220 units, 110 above the middle of a screen 750 high.
  const float unit = own.height / 750.0f;
  // Rows count from the bottom, so adding moves up. With 720 rows a unit is 0.96 pixels and the
  // row is 360 + 105.6, cut to 465. The samples at 300 units to either side stay within the logo's
  // half width of 320.
  const int logo_row = static_cast<int>(own.height / 2 + 110 * unit);
  for (const float across : {-300.0f, 0.0f, 300.0f}) {
    const int x = static_cast<int>(own.width / 2 + across * unit);
    const uint8_t* const pixel = &own.rgba[4 * (logo_row * own.width + x)];
    EXPECT_GT(pixel[0], 240);
    EXPECT_LT(pixel[1], 15);
    EXPECT_GT(pixel[2], 240);
  }

  // Without launcher art, the upper part of the screen is a plain background, row by row.
  const engine::Picture neutral = LoadingScreen(Game(Content(), "GameMain = {}").path());
  // With 720 rows this is 360 - 57.6, cut to 302, and the loop climbs from there to the top in
  // steps of 5. The unit was measured on the first picture, so both runs must give pictures of the
  // same height.
  const int plain_below = static_cast<int>(neutral.height / 2 - 60 * unit);
  for (int row = plain_below; row < neutral.height; row += 5) EXPECT_TRUE(IsPlain(neutral, row));
  // The sample brings its name and its hills.
  const engine::Picture sample = LoadingScreen(SourceDir() / "sample");
  EXPECT_FALSE(IsPlain(sample, logo_row - static_cast<int>(60 * unit)));
  EXPECT_FALSE(IsPlain(sample, plain_below));
}

// A package's file may change after it was packed; the launcher then checks it as the packer did.
TEST(ClientTest, ALoadingScreenThatLacksAPartGivesWayToTheClientsOwn) {
  const PackedGame game(Game(Content(), "GameMain = {}").path());
  const TempDir pictures;
  const std::vector<std::string> options = {"--frames", "10", "--screenshot",
                                            pictures / "loading.png"};
  ASSERT_EQ(game.Run(options).status, 0);
  // Read now, because the second run writes its picture to the same path.
  const std::string own = pictures.Read("loading.png");

  const std::string file = "FirstRes/UI/UpdateView/Prefabs/UpdateView.template.json";
  const std::filesystem::path packaged = game.package() / "assets" / file;
  std::filesystem::create_directories(packaged.parent_path());
  // The copy differs from the client's own template in the name of one part only, so nothing else
  // can be the reason for the refusal.
  base::WriteFile(packaged,
                  base::ReplaceAll(base::ReadFile(SourceDir() / "resources" / file),
                                   R"("name": "CSprite_biaoqing1")", R"("name": "CSprite_face")"));
  const Process::Result run = game.Run(options);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, fmt::format("[warning] the package's {}: the launcher needs a part "
                                 "\"loading/CSprite_biaoqing1\"; the client's own stands in\n",
                                 file));
  EXPECT_TRUE(pictures.Read("loading.png") == own);
}

// A file of lists of one list each once overflowed the stack at every start.
TEST(ClientTest, APreferencesFileOfNothingButNestingIsSetAsideAndTheDefaultsHold) {
  const PackedGame game(Game(Content(), R"(
    local frame = 0
    GameMain = {Start = function() end, Destroy = function() end}
    function GameMain.Update()
      frame = frame + 1
      if frame == 3 then
        print(Vek.TZ.LanguageUtils.Instance:GetLanguageDes())
        Engine.Application.Quit(0)
      end
    end)")
                            .path());
  ASSERT_EQ(game.Run().status, 0);
  const std::string defaults = base::ReadFile(game.data() / "preferences.cbor");
  const nlohmann::json stored = nlohmann::json::from_cbor(defaults);
  // The fallbacks 0.0 and -1 differ from the expected values, so a missing key fails the test too.
  EXPECT_EQ(stored.value("music_volume", 0.0), 1.0);
  EXPECT_EQ(stored.value("sound_effect", -1), 0);

  for (const size_t size : {4 * 1024, 100 * 1024}) {
    SCOPED_TRACE(size);
    // In CBOR 0x81 opens a list of one element and 0xf6 is null. A size of 4096 gives 4095 lists
    // around one null: well-formed data, but not a map.
    const std::string nesting = std::string(size - 1, '\x81') + '\xf6';
    base::WriteFile(game.data() / "preferences.cbor", nesting);
    const Process::Result run = game.Run();
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.err,
                HasSubstr("preferences.cbor is damaged and was set aside: it holds no map"));
    EXPECT_EQ(run.out, "common\n" + stored.value("hok_languagedes", "") + "\n");
    // The damaged file must survive byte for byte. The second size finds the .damaged file of the
    // first still there, so setting aside has to replace it.
    EXPECT_TRUE(base::ReadFile(game.data() / "preferences.cbor.damaged") == nesting);
    EXPECT_TRUE(base::ReadFile(game.data() / "preferences.cbor") == defaults);
  }
  // The file written anew in the last round must load without a warning.
  EXPECT_EQ(game.Run().err, "");
}

PackedGame QuitAtOnce() {
  return PackedGame(Game(Content(),
                         "GameMain = {Start = function() Engine.Application.Quit(0) end, "
                         "Destroy = function() end}")
                        .path());
}

// A FIFO in its place once blocked every start, and a link to a device read until the process was
// killed.
TEST(ClientTest, APreferencesFileThatIsNoFileIsSetAside) {
  namespace fs = std::filesystem;
  const PackedGame game = QuitAtOnce();
  ASSERT_EQ(game.Run().status, 0);
  const fs::path file = game.data() / "preferences.cbor";
  const std::string defaults = base::ReadFile(file);
  const std::pair<std::string, std::function<void()>> kinds[] = {
      {"it is not a file", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
      {"it is not a file", [&] { fs::create_symlink("/dev/zero", file); }},
      {"it is not a file", [&] { fs::create_directories(file / "inside"); }},
      {"at most 16777216 are taken",
       [&] { base::WriteFile(file, std::string((16 << 20) + 1, '\xa0')); }},
  };
  for (const auto& [reason, make] : kinds) {
    SCOPED_TRACE(reason);
    // A plain remove is enough, since the round before left a regular file here. The .damaged
    // entry stays, so the last round must cope with a folder that has something in it.
    fs::remove(file);
    make();
    const Process::Result run = Process(game.Command({"--headless", "--fast"})).Wait(60);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr("preferences.cbor is damaged and was set aside: "));
    EXPECT_THAT(run.err, HasSubstr(reason));
    // symlink_status looks at the link itself; following it would only tell that /dev/zero exists.
    EXPECT_TRUE(fs::exists(fs::symlink_status(game.data() / "preferences.cbor.damaged")));
    EXPECT_TRUE(base::ReadFile(file) == defaults);
  }
}

// Opening a FIFO in its place to append waited for a reader for ever.
TEST(ClientTest, ALogFileThatIsNoFileIsSetAside) {
  namespace fs = std::filesystem;
  const PackedGame game = QuitAtOnce();
  ASSERT_EQ(game.Run().status, 0);
  std::vector<fs::path> days;
  for (const fs::directory_entry& entry : fs::directory_iterator(game.data() / "logs"))
    days.push_back(entry.path());
  // The name of the log file is taken from the folder, which works only while one run leaves
  // exactly one entry there.
  ASSERT_EQ(days.size(), 1u);
  const fs::path day = days.front();
  const std::function<void()> kinds[] = {
      [&] { ASSERT_EQ(mkfifo(day.c_str(), 0600), 0); },
      [&] { fs::create_symlink("/dev/zero", day); },
      [&] { fs::create_directories(day / "inside"); },
  };
  for (const auto& make : kinds) {
    // remove_all also takes a folder with contents, and of a link it deletes the link, not the
    // device behind it.
    fs::remove_all(day);
    fs::remove_all(day.string() + ".damaged");
    make();
    const Process::Result run = Process(game.Command({"--headless", "--fast"})).Wait(60);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr(day.filename().string() + " is damaged and was set aside"));
    EXPECT_TRUE(fs::is_regular_file(day));
    EXPECT_THAT(base::ReadFile(day), HasSubstr("game_start"));
  }
}

// Saves that were killed left their drafts, which piled up.
TEST(ClientTest, AStartRemovesTheDraftsOfSavesThatNoRunningClientOwns) {
  namespace fs = std::filesystem;
  const PackedGame game = QuitAtOnce();
  ASSERT_EQ(game.Run().status, 0);
  // The process of this test stands for a client that still runs.
  const std::string alive = fmt::format("preferences.cbor.{}.tmp", getpid());
  // Both numbers are above the highest process id Linux gives out, 4194304, so no running process
  // can own these drafts.
  for (const std::string& name : {alive, std::string("preferences.cbor.999999999.tmp"),
                                  std::string("preferences.cbor.2147483646.tmp")}) {
    base::WriteFile(game.data() / name, "draft");
  }
  EXPECT_EQ(game.Run().status, 0);
  std::vector<std::string> drafts;
  for (const fs::directory_entry& entry : fs::directory_iterator(game.data())) {
    if (entry.path().extension() == ".tmp") drafts.push_back(entry.path().filename());
  }
  EXPECT_THAT(drafts, testing::ElementsAre(alive));
}

TEST(ClientTest, TheSampleRunsCleanlyInTheDefaultDataFolder) {
  const PackedGame game(SourceDir() / "sample");
  const TempDir home;
  // Appending "" ends the package path with a separator, which the client must accept as well.
  // XDG_DATA_HOME keeps the run out of the user's own data folder.
  const Process::Result run = Process({BinaryDir() / "tz-client", "--package", game.package() / "",
                                       "--headless", "--fast", "--frames", "2000"},
                                      {"XDG_DATA_HOME=" + home.path().string()})
                                  .Wait();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_THAT(run.out, HasSubstr("has started"));
  EXPECT_TRUE(std::filesystem::exists(home / "com.example.sample/logs"));
}

}  // namespace
}  // namespace test
