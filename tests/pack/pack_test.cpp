/*
 * Tests the packer both through its functions, Pack, WritePackage and Publish, and as the program
 * tz-pack run in a process of its own. The fixture starts each test from the small folder that
 * Fill builds, and the tests add, replace or remove files before packing. What comes out is
 * checked by listing the output, by opening its bundles with the engine's own loader, or by
 * comparing snapshots from Everything, since a refused run must leave the output folder as it
 * found it. The program is used where messages, exit status or component types matter.
 */
#include <gmock/gmock.h>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/md5.h"
#include "engine/assets/text_asset.h"
#include "engine/device/stored_file.h"
#include "pack/content_folder.h"
#include "pack/output.h"
#include "support/base/paths.h"
#include "support/base/process.h"
#include "support/engine/engine_test.h"
#include "support/pack/content.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using engine::AssetBundle;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

const fs::path kClients = test::SourceDir() / "resources";
const fs::path kClientsMusic = kClients / "FirstRes/Sound/firstsound.ogg";

class PackTest : public test::EngineTest {
 protected:
  PackTest() { Fill(content); }

  // Gives two scripts in two bundles, lua.ab for the one at the top and fight.ab for the one under
  // Fight, and one picture. README.md and .hidden must leave no trace in the output. Static, since
  // tests also fill folders of their own with it.
  static void Fill(test::Content& content) {
    content.Script("GameMain.lua", "return 1")
        .Script("Fight/Skills/Fire.lua", "return 2")
        .Script("README.md", "not a script")
        .Asset("UI/.hidden", "")
        .Asset("UI/Textures/Bg.png", test::Png(2, 2));
  }

  PackedContent Pack() const { return PackedContent::Pack(content.path()); }

  // `name` is the asset's file name without folder or ending: "Fire" for Fight/Skills/Fire.lua.
  static std::string TextIn(const fs::path& bundle, std::string_view name) {
    return AssetBundle::LoadFromFile(bundle)->LoadAsset<engine::TextAsset>(name)->bytes();
  }

  // The real program, on `content`.
  static test::Process::Result Run(const test::Content& content, const std::string& option,
                                   const fs::path& folder) {
    return test::Process({test::BinaryDir() / "tz-pack", content.path(), option, folder}).Wait();
  }

  // Every file and folder below `folder`, hidden ones too, with the files' bytes.
  static Files Everything(const fs::path& folder) {
    // Folders are entries as well, so a snapshot also shows an empty folder or a temporary file
    // left behind.
    Files found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      const std::string name = fs::relative(entry.path(), folder).string();
      found[name] = entry.is_regular_file() ? base::ReadFile(entry.path()) : "folder";
    }
    return found;
  }

  static int64_t BytesIn(const fs::path& folder) {
    int64_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file()) bytes += static_cast<int64_t>(entry.file_size());
    }
    return bytes;
  }

  test::Content content;
  const fs::path out = dir() / "out";
};

TEST_F(PackTest, WritesThePackage) {
  WritePackage(Pack(), out);
  EXPECT_THAT(
      ListFiles(out),
      ElementsAre("app.json", "assets/buildinfo.ab", "assets/luascripts/fight.ab",
                  "assets/luascripts/lua.ab", "assets/luascripts/luascripts", "assets/resoutput.ab",
                  "assets/syscfg.json", "assets/ui/textures/bg.ab", "assets/version.ab"));
  EXPECT_EQ(TextIn(out / "assets/luascripts/fight.ab", "Fire"), "return 2");
  EXPECT_EQ(TextIn(out / "assets/version.ab", "version"), "1.0.0");
  EXPECT_THAT(AssetBundle::LoadFromFile(out / "assets/luascripts/luascripts")
                  ->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest")
                  ->GetAllAssetBundles(),
              ElementsAre("fight.ab", "lua.ab"));

  // Packing again into the same folder replaces the package, so the bundle of a removed picture
  // must vanish.
  fs::remove_all(content.path() + "/bundles");
  WritePackage(Pack(), out);
  EXPECT_FALSE(fs::exists(out / "assets/ui"));
}

TEST_F(PackTest, PublishesEachVersionWithATrueBuildManifest) {
  // Versions stand side by side under android/, while version.ab beside them names the latest one.
  content.Publish(out).App("1.0.1").Publish(out);
  EXPECT_EQ(TextIn(out / "android/version.ab", "version"), "1.0.1");
  EXPECT_TRUE(fs::exists(out / "android/v1.0.0/resoutput.ab"));
  EXPECT_FALSE(fs::exists(out / "android/v1.0.1/syscfg.json"));

  const std::string manifest = TextIn(out / "android/v1.0.1/buildinfo.ab", "buildinfo");
  const auto lines = base::Split(base::Trim(manifest), "\n");
  EXPECT_EQ(lines.size(), 4u);
  for (const std::string_view line : lines) {
    // Fields 0, 2 and 3 are the file's path in the version's folder, its MD5 and its size; the
    // last two are computed here again from the published file. A "|" in a name would shift them,
    // and the packer refuses such names.
    const auto fields = base::Split(line, "|");
    const std::string bytes = base::ReadFile(out / "android/v1.0.1" / fields.at(0));
    EXPECT_EQ(fields.at(2), engine::Md5().Add(bytes).FinishAsText());
    EXPECT_EQ(fields.at(3), std::to_string(bytes.size()));
  }
}

// The launcher shows them before it looks for an update, which therefore never brings them.
TEST_F(PackTest, PutsTheLaunchersOwnFilesIntoThePackageAlone) {
  const std::string logo = test::Png(4, 2, 0xff00ffff);
  content.File("FirstRes/UI/Textures/logo_0.png", logo)
      .File("FirstRes/Sound/firstsound.ogg", base::ReadFile(kClientsMusic));
  const PackedContent packed = Pack();
  WritePackage(packed, out);
  EXPECT_EQ(base::ReadFile(out / "assets/FirstRes/UI/Textures/logo_0.png"), logo);
  Publish(packed, dir() / "site");
  EXPECT_THAT(ListFiles(dir() / "site/android/v1.0.0"), testing::Each(Not(HasSubstr("FirstRes"))));
  EXPECT_FALSE(fs::exists(dir() / "site/android/v1.0.0/firstres"));

  // A file that the launcher does not name goes with one that refers to it. The real program knows
  // the components of the launcher's screens.
  const std::string prefabs = "FirstRes/UI/UpdateView/Prefabs/";
  // ReplaceAll needs the exact spelling and spacing of this template: after a reformatting it
  // would find nothing, and star.png would be refused as a file that nothing refers to.
  const std::string loading = base::ReadFile(kClients / prefabs / "UpdateView.template.json");
  content.File("FirstRes/UI/Image/star.png", test::Png(2, 2))
      .File(prefabs + "UpdateView.template.json",
            base::ReplaceAll(loading, R"({"type": "Image"})",
                             R"({"type": "Image", "sprite": "FirstRes/UI/Image/star.png"})"));
  const test::Process::Result packaged = Run(content, "--package", dir() / "other");
  // The seven bundles are those of WritesThePackage. The six others are app.json, syscfg.json, the
  // logo, the music, the star and the template.
  EXPECT_THAT(packaged.out, HasSubstr("packaged 7 bundles and 6 other files"));
  EXPECT_TRUE(fs::exists(dir() / "other/assets/FirstRes/UI/Image/star.png"));
  // A fault in them leaves the package as it was.
  const Files before = Everything(out);
  // A refusal is status 1, a message on the error stream, and an output folder unchanged down to
  // hidden files.
  const auto expect_refused = [&](std::string_view message) {
    const test::Process::Result refused = Run(content, "--package", out);
    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(refused.err, StartsWith(fmt::format("tz-pack: {}", message)));
    EXPECT_EQ(Everything(out), before);
  };
  content.File("FirstRes/UI/Image/star.png", "not a picture");
  expect_refused("FirstRes/UI/Image/star.png: ");
  content.File("FirstRes/UI/Image/star.png", test::Png(2, 2));

  // A screen's template of the game's own has every part that the launcher uses.
  const std::string dialog = base::ReadFile(kClients / prefabs / "UpdateConfirmView.template.json");
  content.File(prefabs + "UpdateView.template.json",
               base::ReplaceAll(loading, R"({"type": "CButton"})", R"({"type": "CanvasGroup"})"));
  expect_refused(prefabs +
                 "UpdateView.template.json: the launcher needs a CButton on \"CButton_Tips\"");
  // One template is restored before the other is broken, so that each refusal has a single cause.
  content.File(prefabs + "UpdateView.template.json", loading)
      .File(prefabs + "UpdateConfirmView.template.json",
            base::ReplaceAll(dialog, R"("name": "CLabel_label")", R"("name": "CLabel_text")"));
  expect_refused(prefabs +
                 "UpdateConfirmView.template.json: the launcher needs a part \"CLabel_label\"");
}

TEST_F(PackTest, TheSameContentGivesTheSameBytesWhereverAndWhenever) {
  // Equal maps mean equal names and bytes, so neither the folder's path nor the time may leak into
  // a bundle. The check at the end reads the first entry's zip header, where the date 0x0021 is 0
  // years after 1980, month 1 (1 * 32) and day 1.
  const Files first = PackageAssets(Pack());
  test::Content twin;
  Fill(twin);
  EXPECT_EQ(PackageAssets(PackedContent::Pack(twin.path())), first);
  // An entry's time and date: midnight of 1 January 1980.
  EXPECT_EQ(first.at("version.ab").substr(10, 4), std::string("\0\0\x21\0", 4));
}

TEST_F(PackTest, RefusesContentThatCouldNotBeLoaded) {
  // Each case adds one file to content that is otherwise good; `message` is a part of the error.
  // Bundle names are in lower case and scripts go by file name alone, so fight/Fire.lua meets
  // Fight/Skills/Fire.lua as "Fire" in fight.ab. In the same way bg.txt and Bg.png both ask for
  // ui/textures/bg.ab.
  const struct {
    const char* file;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"scripts/fight/Fire.lua", "", "scripts/Fight/Skills/Fire.lua and scripts/fight/Fire.lua"},
      {"scripts/a.b.lua", "", "scripts/a.b.lua: a dot"},
      {"readonly/luascripts/luascripts", "", "luascripts/luascripts is already made by the packer"},
      {"bundles/ui/textures/bg.txt", "", "is already made by bundles/UI/Textures/Bg.png"},
      {"bundles/Version.txt", "", "bundles/Version.txt: version.ab is already made"},
      {"bundles/model.fbx", "", "model.fbx: no kind of asset has this ending"},
      {"bundles/a|b.txt", "", "a|b.txt: a name may not hold"},
      {"bundles/broken.png", "PNG", "broken.png: "},
      {"app.json", R"({"identifier": "a", "version": "1", "resourceVersion": "1.2"})",
       "app.json: resourceVersion: expected"},
      // The launcher's own files, which it takes from the package before the client's.
      {"FirstRes/UI/Textures/logo_0.png", "PNG", "FirstRes/UI/Textures/logo_0.png: "},
      {"FirstRes/UI/UpdateView/Prefabs/UpdateView.template.json", "{\"children\": [",
       "FirstRes/UI/UpdateView/Prefabs/UpdateView.template.json: "},
      {"FirstRes/UI/UpdateView/Prefabs/UpdateView.template.json",
       R"({"components": [{"type": "Image", "sprite": "UI/Textures/Bg.png"}]})",
       "there is no built-in resource \"UI/Textures/Bg.png\""},
      {"FirstRes/UI/Textures/logo_0.jpg", "",
       "FirstRes/UI/Textures/logo_0.jpg: the launcher takes"},
      {"FirstRes/UI/Textures/en/logo_0.png", "", "en/logo_0.png: the launcher takes only"},
      {"FirstRes/Sound/firstsound.png", "", "FirstRes/Sound/firstsound.png: the launcher takes"},
      {"readonly/FirstRes/Sound/firstsound.ogg", "", "is already made by readonly/FirstRes/"},
      // Files that the launcher never loads, nor anything that it loads refers to.
      {"FirstRes/UI/Textures/Logo_0.png", "PNG",
       "FirstRes/UI/Textures/Logo_0.png: the launcher never loads it; it loads "
       "FirstRes/UI/Textures/logo_0.png, which differs in letter case"},
      {"FirstRes/UI/Image/Fankui.png", "", "it loads FirstRes/UI/Image/fankui.png, which"},
      {"FirstRes/Sound/FirstSound.wav", "", "it loads FirstRes/Sound/firstsound.wav, which"},
      {"FirstRes/UI/Textures/logo_01.png", test::Png(1, 1),
       "logo_01.png: the launcher never loads it, and nothing"},
      {"FirstRes/UI/Image/star.png", test::Png(1, 1),
       "star.png: the launcher never loads it, and nothing that it loads refers to it"},
      {"FirstRes/UI/UpdateView/Prefabs/Card.template.json", R"({"components": []})",
       "Card.template.json: the launcher never loads it"},
  };
  for (const auto& bad : cases) {
    test::Content other;
    Fill(other);
    // Valid music is there in every case, and is what the readonly/FirstRes case collides with:
    // both would be written to assets/FirstRes/Sound/firstsound.ogg.
    other.File("FirstRes/Sound/firstsound.ogg", base::ReadFile(kClientsMusic));
    other.File(bad.file, bad.bytes);
    EXPECT_THAT([&] { PackedContent::Pack(other.path()); },
                ThrowsMessage<base::Error>(HasSubstr(bad.message)));
  }
  // The identifier names the player's data folder.
  for (const char* identifier : {".", "..", "", "com..example", ".com", "com.", "com/example",
                                 "com.exa mple", "com.\\\\x", "com.é"}) {
    test::Content other;
    // Doubled braces stand for single ones in fmt. The backslashes are escaped twice, for C++ and
    // for JSON, so the packer reads one of them.
    other.File("app.json", fmt::format(R"({{"identifier": "{}", "version": "1",
                                          "resourceVersion": "1"}})",
                                       identifier));
    // An empty identifier counts as missing, any other bad one as not plain.
    EXPECT_THAT([&] { PackedContent::Pack(other.path()); },
                ThrowsMessage<base::Error>(
                    HasSubstr(*identifier ? "is not a plain dotted name" : "identifier: missing")))
        << identifier;
  }
  EXPECT_THAT([&] { PackedContent::Pack(dir().path()); },
              ThrowsMessage<base::Error>(HasSubstr("app.json: No such file")));
}

// A client refuses a build manifest longer than that, and so could never update the game.
TEST_F(PackTest, RefusesABuildManifestTooLongForAClientToRead) {
  // Three folder names of 250 letters make this path 761 bytes long, so fewer files fill the
  // limit; a single name may have at most 255 bytes on Linux.
  const std::string folder = "bundles/" + std::string(250, 'a') + "/" + std::string(250, 'b') +
                             "/" + std::string(250, 'c') + "/";
  const int64_t line = std::ssize(folder);  // less than a line of the manifest takes
  // Ends once the number of files times 761 reaches the limit; as each line of the manifest is
  // longer, the text is surely over it.
  for (int64_t file = 0; file * line < engine::stored_file::kBuildManifestTextBytes; ++file) {
    content.File(folder + std::to_string(file) + ".txt", "");
  }
  EXPECT_THAT([&] { Pack(); },
              ThrowsMessage<base::Error>(HasSubstr(fmt::format(
                  "and a client reads at most {}", engine::stored_file::kBuildManifestTextBytes))));
}

// Each is packed without effect otherwise.
TEST_F(PackTest, NamesWhatItPassesOver) {
  // Two misspellings of FirstRes/ side by side need a file system that tells letter case apart.
  content.File("firstres/UI/Textures/logo_0.png", test::Png(2, 2))
      .File("Firstres/UI/Textures/logo_0.png", test::Png(2, 2))
      .File("Bundles/UI/Textures/Top.png", test::Png(2, 2))
      .File("Junk/a.txt", "")
      .File("App.JSON", "{}")
      .File("notes.txt", "")
      .File(".git/HEAD", "");
  // Warnings come sorted by byte, capitals first, and .git is passed over without a word.
  EXPECT_THAT(Pack().warnings,
              ElementsAre("App.JSON is not packed: the packer takes app.json, which differs in "
                          "letter case",
                          "Bundles/ is not packed: the packer takes bundles/, which differs in "
                          "letter case",
                          "Firstres/ is not packed: the packer takes FirstRes/, which differs in "
                          "letter case",
                          "Junk/ is not packed: the packer takes only app.json, readonly/, "
                          "scripts/, bundles/ and FirstRes/",
                          StartsWith("firstres/ is not packed: the packer takes FirstRes/"),
                          StartsWith("notes.txt is not packed: the packer takes only")));
  const test::Process::Result packaged = Run(content, "--package", out);
  EXPECT_EQ(packaged.status, 0);
  EXPECT_THAT(packaged.err, StartsWith("tz-pack: warning: App.JSON is not packed"));
  EXPECT_THAT(packaged.out, StartsWith("tz-pack: packaged"));
}

// A published update that does not compile would stop the game of every player who takes it.
TEST_F(PackTest, RefusesScriptsThatDoNotCompileAsTheClientLoadsThem) {
  const struct {
    const char *file, *source, *message;
  } cases[] = {
      {"GameMain.lua", "function GameMain.Start()\n  print(1)\n",
       "scripts/GameMain.lua:3: 'end' expected (to close 'function' at line 1) near <eof>"},
      {"Common/Main.lua", "local x = 1\nlocal y = = 2",
       "scripts/Common/Main.lua:2: unexpected symbol near '='"},
      {"Fight/Skills/Fire.lua", "return 2\nreturn 3",
       "scripts/Fight/Skills/Fire.lua:2: <eof> expected near 'return'"},
      // The client loads text only, and Lua names no line for that.
      {"Fight/Skills/Ice.lua", "\x1bLua",
       "scripts/Fight/Skills/Ice.lua: attempt to load a binary chunk (mode is 't')"},
  };
  for (const char* const option : {"--package", "--publish"}) {
    for (const auto& bad : cases) {
      SCOPED_TRACE(fmt::format("{} {}", option, bad.file));
      test::Content other;
      Fill(other);
      const test::TempDir output;
      // A good run first, so that the refused one has an output that it could spoil.
      ASSERT_EQ(Run(other, option, output.path()).status, 0);
      const Files before = Everything(output.path());

      other.Script(bad.file, bad.source);
      const test::Process::Result refused = Run(other, option, output.path());
      EXPECT_EQ(refused.status, 1);
      EXPECT_EQ(refused.err, fmt::format("tz-pack: {}\n", bad.message));
      EXPECT_EQ(refused.out, "");
      EXPECT_EQ(Everything(output.path()), before);
    }
  }
}

TEST_F(PackTest, SaysInOneLineWhatItWrote) {
  // The client skips a byte order mark, and so does the check.
  content.Script("Common/Main.lua", "\xEF\xBB\xBFreturn {}");
  const test::Process::Result packaged = Run(content, "--package", out);
  // Eight bundles are the seven of the usual content plus one for the scripts under Common; the
  // two other files are app.json and syscfg.json.
  EXPECT_EQ(packaged.out,
            fmt::format("tz-pack: packaged 8 bundles and 2 other files, {} bytes, into {}\n",
                        BytesIn(out), out.string()));

  const fs::path site = dir() / "site";
  // Publishing writes the version's folder and version.ab beside it, and the program's byte count
  // covers both. `since` is the end of the line, empty when there is nothing to compare with.
  const auto expect_published = [&](std::string_view version, std::string_view since) {
    const std::string said = Run(content, "--publish", site).out;
    const fs::path target = site / "android" / fmt::format("v{}", version);
    const auto bytes = BytesIn(target) + fs::file_size(site / "android/version.ab");
    EXPECT_EQ(said, fmt::format("tz-pack: published 8 bundles, {} bytes, into {}{}\n", bytes,
                                target.string(), since));
  };
  expect_published("1.0.0", "");
  content.Script("Fight/Skills/Fire.lua", "return 3").App("1.0.1");
  // One edited script makes one changed bundle; version.ab differs too but is not counted.
  // Publishing 1.0.1 again then compares it with itself.
  expect_published("1.0.1", ", 1 changed since 1.0.0");
  expect_published("1.0.1", ", 0 changed since 1.0.1");
  // A damaged announcement names no version to compare with, and is replaced.
  dir().Write("site/android/version.ab", "damaged");
  expect_published("1.0.1", "");
  // A publish that fails after the package is written still says that the package was.
  dir().Write("blocked", "a file where the folder would be");
  // Both options in one run: the package is written first, then the publish fails because
  // `blocked` is a file.
  const test::Process::Result half =
      test::Process({test::BinaryDir() / "tz-pack", content.path(), "--package", out, "--publish",
                     dir() / "blocked"})
          .Wait();
  EXPECT_EQ(half.status, 1);
  EXPECT_THAT(half.out, StartsWith("tz-pack: packaged 8 bundles"));
  EXPECT_THAT(half.err, StartsWith("tz-pack: "));
}

TEST_F(PackTest, AFailedWriteLeavesWhatWasThere) {
  // A folder with files that are not a package's must be refused rather than replaced.
  dir().Write("mine/assets/drawing.svg", "precious");
  EXPECT_THROW(WritePackage(Pack(), dir() / "mine"), base::Error);
  EXPECT_THAT(ListFiles(dir() / "mine"), ElementsAre("assets/drawing.svg"));

  WritePackage(Pack(), out);
  fs::remove(out / "app.json");
  // A folder with something in it now has the name app.json, which no file can replace, so the
  // write must fail. The old assets must still be there, with version 1.0.0 and not 2.0.0.
  dir().Write("out/app.json/in the way", "");
  content.App("2.0.0");
  EXPECT_THROW(WritePackage(Pack(), out), base::Error);
  EXPECT_EQ(TextIn(out / "assets/version.ab", "version"), "1.0.0");
  // These are app.json and assets, with no temporary entry left beside them.
  EXPECT_EQ(std::distance(fs::directory_iterator(out), {}), 2);
}

TEST_F(PackTest, TheProgramKnowsTheGamesComponentsAndReportsByItsStatus) {
  const auto run = [&](const std::string& arguments) {
    // The shell's cd lets the arguments name folders relative to the test's own, and `errors`
    // lands there too. WEXITSTATUS takes the exit status out of what std::system returns.
    const int status =
        std::system(fmt::format("cd '{}' && '{}/tz-pack' {} 2>errors", dir().path().string(),
                                test::BinaryDir().string(), arguments)
                        .c_str());
    return WEXITSTATUS(status);
  };
  const std::string folder = "'" + content.path() + "'";
  // A content folder without an option gives status 2, unlike the 1 for content that cannot be
  // packed.
  EXPECT_EQ(run(folder), 2);

  // MapData is a component of the game. The id in quotes is text, which its integer field refuses,
  // and the message leads to the very field.
  content.Asset("Map.template.json", R"({"components": [{"type": "MapData", "mapId": "7"}]})");
  EXPECT_EQ(run(folder + " --package out"), 1);
  EXPECT_EQ(dir().Read("errors"),
            "tz-pack: Map.template.json: components[0].mapId: expected an integer\n");
  EXPECT_FALSE(fs::exists(out));

  content.Asset("Map.template.json", R"({"components": [{"type": "MapData", "mapId": 7}]})");
  EXPECT_EQ(run(folder + " --package out --publish site"), 0);
  // The same bundle must reach players by package and by update, byte for byte.
  EXPECT_EQ(dir().Read("out/assets/map.ab"), dir().Read("site/android/v1.0.0/map.ab"));
}

}  // namespace
}  // namespace pack
