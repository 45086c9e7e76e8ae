/*
 * Runs a small game with chosen settings and looks at what the debugging aids leave in the scene.
 * A test adds its assets first, since starting installs the content and then launches the game
 * over it; after that it drives the aids from Lua or by message, runs frames or seconds, and
 * compares labels, objects or listed members.
 */
#include <gmock/gmock.h>

#include "base/error.h"
#include "engine/device/device.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "host/debug/lua_debug_tool.h"
#include "host/debug/test_loader.h"
#include "support/host/running_game.h"
#include "support/pack/content.h"
#include "support/script/script_test.h"

namespace tz {
namespace {

using testing::Contains;
using testing::ElementsAre;

class DebugTest : public test::ScriptTest {
 protected:
  // The scripts here do nothing at start, so labels on the screen come from the host and from what
  // a test prints.
  void Start(std::string_view settings) {
    content.ReadOnly("syscfg.json", settings)
        .Script("Common/Main.lua", "")
        .Script("GameMain.lua", "GameMain = {Start = function() end}")
        .Install();
    test::StartGame(*this);
  }

  // "text@y" of each label on the screen.
  std::vector<std::string> Labels() {
    RunFrames();
    std::vector<std::string> labels;
    for (const auto& text : engine::FindObjectsOfType<engine::Text>()) {
      if (!text->enabled()) continue;
      // Subtracting from 750 turns a height measured upwards into a distance from the top: a label
      // at y 390 is reported as @360.
      labels.push_back(fmt::format("{}@{}", text->text(), 750 - text->transform().position().y));
    }
    return labels;
  }

  test::Content content;
};

TEST_F(DebugTest, OverlaysShowTheFrameRateAndTheScriptsLines) {
  Start(R"({"AppType": 2, "AppWeb": 1})");
  EXPECT_THAT(Labels(), ElementsAre("fps:0@0", "ping:0.000@0"));

  RunLua("GUIDebug.Instance:Print('<b>last', 9)");
  ExpectLuaError("GUIDebug.Instance:Print('beyond', 10)", "line 10");
  RunSeconds(2);
  // The two starting labels have become one that holds both figures. The rate may come out just
  // under 60, hence the two alternatives.
  EXPECT_THAT(Labels(),
              ElementsAre(testing::MatchesRegex("ping:0.000  fps:(60|59.9).*  rc:0  reflor:0@0"),
                          "<b>last@360"));

  RunLua("GUIDebug.Instance:Print(nil, 9)");
  EXPECT_EQ(Labels().size(), 1u);
}

TEST_F(DebugTest, FiguresNeverTakeAnExponentAndLinesATenthOfTheScreen) {
  // Set before the start, with a height whose tenth is not whole: 755 gives 75.5, which a fixed or
  // rounded line height would miss.
  engine::Device::Get().screen_height = 755;
  Start(R"({"AppType": 1})");
  RunLua("GUIDebug.Instance:Print('line', 0)");
  // The space that ends each expected text makes sure that the whole number was shown, with no
  // fraction or exponent after it.
  for (const auto& [rate, shown] :
       {std::pair(144, "fps:144 "), {1000, "fps:1000 "}, {4000, "fps:4000 "}}) {
    engine::Application::set_target_frame_rate(rate);
    RunSeconds(1);
    EXPECT_THAT(Labels(), Contains(testing::HasSubstr(shown)));
  }
  std::vector<float> heights;
  for (const auto& text : engine::FindObjectsOfType<engine::Text>()) {
    if (text->enabled() && text->text() == "line")
      heights.push_back(engine::RectTransform::Of(&text->transform())->size_delta().y);
  }
  EXPECT_THAT(heights, ElementsAre(75.5f));
}

TEST_F(DebugTest, APublicReleaseHasNoOverlays) {
  Start(R"({"AppType": 2, "AppWeb": 2})");
  EXPECT_THAT(Labels(), testing::IsEmpty());
  EXPECT_EQ(Eval("GUIDebug.Instance"), nullptr);
}

TEST_F(DebugTest, TheLoadersSmokeTestShowsWhatArrives) {
  for (const char* file :
       {"Actor/Prefabs/Pre_100", "Scenes/Config/MapData/MapData_100",
        "Scenes/Prefabs/Cells/Cell_thicket01", "Scenes/Prefabs/Cells/Cell_thicket02",
        "Scenes/Prefabs/Cells/Cell_thicket03"}) {
    content.Asset(fmt::format("{}.template.json", file), "{}");
  }
  content.Asset("Scenes/Source/100.scene.json", R"({"children": [{"name": "Tree"}]})")
      .Asset(
          "UI/testPre/Prefabs/RawImage.template.json",
          R"({"children": [{"name": "Button", "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]})");
  Start("{}");
  // Each operation gets eight frames before the next begins, and the children listed below reflect
  // all five.
  for (const char* operation :
       {"LoadUITemplates", "LoadActor", "LoadCommon", "LoadList", "LoadScenes"}) {
    EXPECT_TRUE(TestLoader::Instance().game_object().SendMessage(operation));
    RunFrames(8);
  }
  std::string shown;
  for (const engine::Transform* child : engine::GameObject::Find("UIRoot")->transform().children())
    shown += child->name() + " ";
  EXPECT_EQ(shown, "hi hi hi 0 1 2 ");
  EXPECT_EQ(engine::GameObject::Find("hi/Button/Text")->GetComponent<engine::Text>()->text(),
            "callback1");
  EXPECT_TRUE(engine::GameObject::Find("Tree"));
}

// Array elements are named by their index, and a null member is listed with a blank type and the
// value Null.
TEST_F(DebugTest, ListsElementsAndMembers) {
  const auto info = [&](const char* expression) {
    return LuaDebugTool::getUserDataInfo(Eval(expression));
  };
  RunLua("object = Engine.GameObject('a')");
  EXPECT_THAT(info("object:GetComponents('Component')"),
              ElementsAre(LuaValueInfo{"[0]", "Engine.Transform", "a (Engine.Transform)", true}));
  EXPECT_THAT(info("object"), Contains(LuaValueInfo{"layer", "integer", "0", false}));
  EXPECT_THAT(info("object.transform"), Contains(LuaValueInfo{"parent", " ", "Null", false}));
  EXPECT_THAT(info("Vek.TZ.MapCell(1, 2, 3)"),
              Contains(LuaValueInfo{"header", "Vek.TZ.MapCellSide", "0", false}));
}

}  // namespace
}  // namespace tz
