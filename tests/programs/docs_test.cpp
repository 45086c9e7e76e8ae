#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <regex>

#include "base/error.h"
#include "base/files.h"
#include "support/base/paths.h"
#include "support/pack/content.h"
#include "support/pack/packed_game.h"

namespace test {
namespace {

using testing::HasSubstr;

// Each fenced block of a section whose first line names a file of a content folder, as
// "// bundles/..." or "-- scripts/...": the text of that file.
std::map<std::string, std::string> FilesShownIn(const std::string& file, std::string_view section) {
  const std::string markdown = base::ReadFile(SourceDir() / file);
  const size_t begin = markdown.find(fmt::format("\n## {}\n", section));
  if (begin == std::string::npos) base::Throw("{} has no section {}", file, section);
  const std::string text = markdown.substr(begin, markdown.find("\n## ", begin + 1) - begin);
  static const std::regex kBlock(
      R"(```[a-z]*\n((?://|--) ((?:bundles|scripts)/[^\n ]+)\n[^`]*)```)");
  std::map<std::string, std::string> files;
  for (std::sregex_iterator it(text.begin(), text.end(), kBlock), end; it != end; ++it) {
    files[(*it)[2]] = (*it)[1];
  }
  return files;
}

// A content folder of those files beside the README's first script, which has Common/Main.lua.
Content& WithFilesOf(Content& content, const std::map<std::string, std::string>& files) {
  content.ReadOnly("syscfg.json", R"({"AppUpdate": false})").Script("Common/Main.lua", "");
  for (const auto& [file, text] : files) content.File(file, text);
  return content;
}

// Says what the screen shows once it has had some frames to show it, and quits.
constexpr std::string_view kLooker = R"(
local Update, frames = GameMain.Update, 0
function GameMain.Update(...)
  Update(...)
  frames = frames + 1
  if frames < 30 then return end
  local labels = Engine.Object.FindObjectsOfType("CLabel")
  for i = 0, labels.Count - 1 do
    if labels[i].gameObject.activeInHierarchy then print("shows " .. labels[i].text) end
  end
  Engine.Application.Quit(0)
end)";

// The small screen of docs/scripting.md, exactly as written there, beside the files of the
// README's first script.
TEST(DocsTest, TheScriptingGuidesScreenShowsItsRows) {
  const auto files = FilesShownIn("docs/scripting.md", "A screen from a template");
  ASSERT_EQ(files.size(), 2);
  Content content;
  WithFilesOf(content, files).Script("Looker.lua", kLooker);
  content.Script("GameMain.lua", files.at("scripts/GameMain.lua") + "\nrequire('Looker')\n");

  const PackedGame game(content.path());
  const Process::Result run = game.Run({"--frames", "1000"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  for (const char* shown : {"Bag", "Sword", "Shield", "Potion", "Map", "Lantern"}) {
    EXPECT_THAT(run.out, HasSubstr(std::string("shows ") + shown + "\n"));
  }
}

// The example of switching languages, on a fresh install in Chinese and in English, and again.
TEST(DocsTest, TheLanguageExampleSwitchesAndTheNextRunKeepsTheLastLanguage) {
  const auto files = FilesShownIn("docs/scripting.md", "Languages");
  ASSERT_EQ(files.size(), 2);
  Content content;
  const PackedGame game(WithFilesOf(content, files).path());
  const auto run = [&](const PackedGame& played, const char* locale) {
    Process client(played.Command({"--headless", "--fast"}),
                   {"LC_ALL=", "LC_MESSAGES=", std::string("LANG=") + locale});
    const Process::Result result = client.Wait();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    return result.out;
  };
  EXPECT_EQ(run(game, "zh_CN.UTF-8"), "0 Jianti: 你好\n2 English: Hello\n0 Jianti: 你好\n");
  const PackedGame english(content.path());
  EXPECT_EQ(run(english, "en_US.UTF-8"), "2 English: Hello\n2 English: Hello\n0 Jianti: 你好\n");
  EXPECT_EQ(run(english, "en_US.UTF-8"), "0 Jianti: 你好\n2 English: Hello\n0 Jianti: 你好\n");
}

}  // namespace
}  // namespace test
