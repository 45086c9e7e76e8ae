#include <gmock/gmock.h>

#include <map>
#include <regex>

#include "base/files.h"
#include "support/base/paths.h"
#include "support/pack/content.h"
#include "support/pack/packed_game.h"

namespace test {
namespace {

using testing::HasSubstr;

// Each fenced block whose first line names a file of a content folder, as "// bundles/..." or
// "-- scripts/...": the text of that file.
std::map<std::string, std::string> FilesShownIn(const std::string& markdown) {
  static const std::regex kBlock(
      R"(```[a-z]*\n((?://|--) ((?:bundles|scripts)/[^\n ]+)\n[^`]*)```)");
  std::map<std::string, std::string> files;
  for (std::sregex_iterator it(markdown.begin(), markdown.end(), kBlock), end; it != end; ++it) {
    files[(*it)[2]] = (*it)[1];
  }
  return files;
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
  const auto files = FilesShownIn(base::ReadFile(SourceDir() / "docs/scripting.md"));
  ASSERT_EQ(files.size(), 2);
  Content content;
  content.ReadOnly("syscfg.json", R"({"AppUpdate": false})").Script("Common/Main.lua", "");
  for (const auto& [file, text] : files) content.File(file, text);
  content.Script("Looker.lua", kLooker);
  content.Script("GameMain.lua", files.at("scripts/GameMain.lua") + "\nrequire('Looker')\n");

  const PackedGame game(content.path());
  const Process::Result run = game.Run({"--frames", "1000"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  for (const char* shown : {"Bag", "Sword", "Shield", "Potion", "Map", "Lantern"}) {
    EXPECT_THAT(run.out, HasSubstr(std::string("shows ") + shown + "\n"));
  }
}

}  // namespace
}  // namespace test
