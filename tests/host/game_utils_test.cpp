/*
 * Opens a small screen of labels and sprites and checks how GameUtils adapts it to the player's
 * language, how drags are reported and how files are read. The language tests write their
 * PlayerPrefs first and call OpenScreen afterwards, so that the choice stands before the widgets
 * open. Lua chunks then look the widgets up by node name, and reference counts in ResPool show how
 * many users a language bundle still has.
 */
#include "host/game_utils.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "assets/registry/res_pool.h"
#include "base/files.h"
#include "core/config/language_utils.h"
#include "engine/device/player_prefs.h"
#include "support/assets/widget_test.h"

namespace tz {
namespace {

using test::Node;

class GameUtilsTest : public test::WidgetTest {
 protected:
  // The two Login atlases carry the same sprite name at 70 by 30 and 50 by 20, and the nodes are
  // 100 wide: a width of 70 means swapped, 100 means left alone.
  void OpenScreen() {
    LanguageUtils::Instance().InitLanguageDic("开始&&Start");
    GameUtils::InitUIComponent();
    AddAtlas("Login", "Login_Fanti", {{"title", 70, 30}});
    const std::string english = AddAtlas("Login", "Login_English", {{"title", 50, 20}});
    const std::string common = AddAtlas("Common", "Common", {{"title", 10, 10}});
    const auto sprite = [](const std::string& atlas) {
      return R"({"type": "CSprite", "SpriteName": "title", "Atlas": ")" + atlas + "\"}";
    };
    const char* const label = R"({"type": "CLabel", "text": "开始"})";
    const engine::Rect area{0, 0, 100, 100};
    // label and GM_Info share one text and differ by name; title and second share one atlas, so a
    // swap takes two references on one bundle.
    Open({Node("label", area, label), Node("GM_Info", area, label),
          Node("title", area, sprite(english)), Node("second", area, sprite(english)),
          Node("plain", area, sprite(common))});
    FinishLoading();
  }
};

TEST_F(GameUtilsTest, TranslatesLabelsAndSwapsLanguageAtlasesUntilTheNextDictionary) {
  engine::PlayerPrefs::SetInt("hok_languageidx", 1);
  engine::PlayerPrefs::SetString("hok_languagedes", "Fanti");
  OpenScreen();
  RunLua(R"(
    assert(label.text == 'Start' and GM_Info.text == '开始')
    assert(title.Path == 'Login.Login_Fanti' and title.sprite.name == 'title' and title.Width == 70)
    assert(plain.Atlas.name == 'Common' and plain.Width == 100))");

  const std::string bundle = "ui/login/prefabs/login_fanti.ab";
  EXPECT_THAT(LanguageUtils::Instance().LanguageSpriteList(), testing::ElementsAre(bundle));
  EXPECT_EQ(ResPool::Instance().GetPoolRes(bundle)->GetRefCount(), 2);
  // Gives back both references, the one for title and the one for second.
  LanguageUtils::Instance().Destroy();
  EXPECT_EQ(ResPool::Instance().GetPoolRes(bundle)->GetRefCount(), 0);
}

TEST_F(GameUtilsTest, LeavesASpriteOfThePlayersLanguageAlone) {
  OpenScreen();
  RunLua("assert(title.Atlas.name == 'Login_English' and title.Width == 100)");
  EXPECT_TRUE(LanguageUtils::Instance().LanguageSpriteList().empty());
}

TEST_F(GameUtilsTest, HidingModeHidesWhatDependsOnTheLanguage) {
  engine::PlayerPrefs::SetInt("hok_GM_UI", 1);
  OpenScreen();
  RunLua(R"(
    for _, widget in ipairs{label, title, GM_Info, plain} do
      log(widget.gameObject.activeSelf, widget.transform.localScale.x)
    end)");
  // Hidden means both inactive and scaled to 0. GM_Info stays although its text is the same as
  // label's.
  EXPECT_EQ(TakeLog(), "false 0, false 0, true 1, true 1");
}

TEST_F(GameUtilsTest, SimpleDragsPassThroughTheInterfaceCameraOnceThereIsOne) {
  GameUtils::InitUIComponent();
  Open({Node("pad", {0, 0, 1334, 750},
             R"({"type": "CSprite"}, {"type": "CDrag", "mode": "None"})")});
  RunLua("pad:AddDragSimple(log)");
  driver.Drag({10, 10}, {667, 750 * 0.75f}, 1);
  EXPECT_EQ(TakeLog(), "667 562.5");

  auto& camera = test::MakeWidget<engine::Camera>(root, "UICamera", {});
  camera.set_orthographic(true);
  camera.set_orthographic_size(1);
  camera.transform().set_position({0, 0, 0});
  // The camera sees 2 units of height around 0, so three quarters up the screen is (0.75 - 0.5) *
  // 2 = 0.5.
  driver.Drag({10, 10}, {667, 750 * 0.75f}, 1);
  EXPECT_EQ(TakeLog(), "0 0.5");
}

TEST_F(GameUtilsTest, SafeReadAnswersNothingInsteadOfFailing) {
  namespace fs = std::filesystem;
  const std::string file = dir() / "locked";
  base::WriteFile(file, "bytes");
  fs::permissions(file, fs::perms::owner_read);
  EXPECT_EQ(GameUtils::SafeReadAllBytes(file), "bytes");
  // The read adds write permission for the owner and leaves it on.
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  for (const std::string& path : {std::string(), file + "-missing", dir().path().string()}) {
    EXPECT_EQ(GameUtils::SafeReadAllBytes(path), std::nullopt) << path;
  }
}

}  // namespace
}  // namespace tz
