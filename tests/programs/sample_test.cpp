#include <gmock/gmock.h>

#include "support/base/paths.h"
#include "support/engine/http_server.h"
#include "support/pack/packed_game.h"

namespace test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// The sample as it is, with a player appended to its main script, and a picture on the web for the
// Textures card.
TEST(SampleTest, PlaysThroughTheGalleryAndABattleWithoutAnError) {
  const TempDir content;
  std::filesystem::copy(SourceDir() / "sample", content.path(),
                        std::filesystem::copy_options::recursive);
  std::filesystem::copy(SourceDir() / "tests/programs/sample_tour.lua",
                        content / "scripts/Tour.lua");
  const HttpServer site((SourceDir() / "sample/bundles/UI/Textures").string());
  content.Write("scripts/TourPicture.lua", "return '" + site.Url("/dusk.png") + "'");
  content.Write("scripts/GameMain.lua", content.Read("scripts/GameMain.lua") + "require('Tour')");

  const PackedGame game(content.path());
  const Process::Result run = game.Run({"--tap", "TapHere", "--frames", "20000"});
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.out, HasSubstr("the tour is over"));
  EXPECT_THAT(run.err, Not(ContainsRegex(R"(\[(error|warning)\])")));
  EXPECT_THAT(game.Log(), HasSubstr("GameInit Update Complete"));
  EXPECT_THAT(game.Log(), Not(ContainsRegex(R"(\[(ERROR|EXCEPT|WARN))")));
}

}  // namespace
}  // namespace test
