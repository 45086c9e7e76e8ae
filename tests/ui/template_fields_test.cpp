/*
 * Checks that widget fields can be set under two sets of names: those of the data model, used in
 * templates, and those that scripts know. OpenWidgets puts one widget of each kind on a single
 * screen from a table that also holds the Lua to read it back and the expected log. One test reads
 * what the templates wrote, another writes through the script names and looks at meshes,
 * components and sounds. The last shows that a template may use either name, but not both for one
 * field.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/error.h"
#include "engine/ui/graphics/graphic.h"
#include "support/assets/container_test.h"
#include "support/pack/content.h"
#include "ui/controls/c_button_effect.h"
#include "ui/controls/c_sprite.h"

namespace tz {
namespace {

using test::Node;
using testing::ElementsAre;
using testing::HasSubstr;

// Ends in a comma, since another component follows it in the list.
constexpr char kSprite[] = R"({"type": "CSprite"}, )";

// A widget of the screen, whose fields its template writes by the data model's names.
struct Stored {
  const char* name;  // of its object, and so the Lua global of its last component
  std::string components;
  const char* read;      // Lua that notes what scripts see of those fields
  const char* expected;  // "" for a sound, which shows when the widget is pressed
  std::vector<std::string> children = {};
};

// Widgets whose templates and scripts name some fields differently, side by side on one screen.
class TemplateFieldsTest : public test::ContainerTest {
 protected:
  // Enum values are given by name in the templates and read back as numbers, such as 2 for
  // "Right". References like "../font" rely on a node of that name on the same screen.
  void OpenWidgets() {
    const std::string sprite = kSprite;
    const std::string list = test::ContainerComponents("CList", R"("renderTemplate": "/item", )");
    widgets = {
        {"animation",
         sprite +
             R"({"type": "CSpriteAnimation", "_mFps": 12, "_mPrefix": "run", "_mLoop": false})",
         "log(animation.FramesPerSecond, animation.NamePrefix, animation.Loop)", "12 run false"},
        {"skew", R"({"type": "UISkewSprite", "showWhiteSource": true,
             "offsetLeftButtom": [1, 0, 0], "offsetRightButtom": [0, 2, 0],
             "offsetLeftTop": [0, 0, 3], "offsetRightTop": [4, 0, 0]})",
         R"(log(skew.OffsetLeftButtom.x, skew.OffsetRightButtom.y, skew.OffsetLeftTop.z,
                skew.OffsetRightTop.x))",
         "1 2 3 4"},
        {"picture", R"({"type": "UISkewTexture", "offsetRightTop": [0, 5, 0]})",
         "log(picture.OffsetRightTop.y)", "5"},
        {"gradient",
         R"({"type": "Image"}, {"type": "Gradient", "_topColor": "#ff0000", "_bottomColor": "#0000ff"})",
         "log(gradient.TopColor.r, gradient.TopColor.b, gradient.BottomColor.b)", "1 0 1"},
        {"digits", R"({"type": "CImageLabel", "_font": "../font", "_space": 2, "_align": "Right",
             "_text": "10"})",
         "log(digits.Text, digits.Space, digits.Align, digits.Font == font, digits.totalLength)",
         "10 2 2 true 24"},
        {"chat", R"({"type": "CRichLabel", "_align": "Top", "fontSize": 24})", "log(chat._align)",
         "2"},
        {"combo",
         R"({"type": "CComboBox", "_pos": "Above", "button": "./face", "list": "./list"})",
         "log(combo.Pos)",
         "0",
         {Node("face", {0, 0, 100, 40}, sprite + R"({"type": "CButton"})"),
          Node("list", {0, -50, 100, 100}, list, {test::kViewNode})}},
        {"tab", sprite + R"({"type": "CTabBar", "_openButtonEffect": false, "_sound": "tab"})",
         "log(tab.OpenButtonEffect)", "false"},
        {"box", sprite + R"({"type": "CCheckBox", "_sound": "box"})", "", ""},
        {"input",
         sprite + R"({"type": "CTextInput", "textComponent": "./shown", "_sound": "input"})",
         "",
         "",
         {Node("shown", {0, 0, 100, 40}, R"({"type": "CLabel"})")}},
        {"entry", R"({"type": "CBaseRender", "_sound": "entry"})", "", ""},
    };

    // The widths explain totalLength: "10" takes 10 + 12 and one space of 2, which makes 24, and
    // "0" alone without space takes 12.
    const std::string atlas = AddAtlas("Fonts", "Digits", {{"one", 10, 20}, {"zero", 12, 20}});
    const std::string font = fmt::format(
        R"({{"type": "CFont", "atlas": "{}", "keyList": ["1", "0"], "valueList": ["one", "zero"]}})",
        atlas);
    std::vector<std::string> nodes = {test::ItemNode("item"), Node("font", {}, font)};
    // Widgets are 100 wide and 110 apart, so they do not overlap and a click reaches the one it is
    // meant for.
    float x = 20;
    for (const Stored& widget : widgets) {
      nodes.push_back(Node(widget.name, {x, 500, 100, 40}, widget.components, widget.children));
      x += 110;
    }
    Open(nodes);
  }

  std::vector<Stored> widgets;
};

TEST_F(TemplateFieldsTest, TemplatesWriteFieldsByTheDataModelsNames) {
  OpenWidgets();
  for (const Stored& widget : widgets) {
    // Widgets with nothing to read have just a sound, which the clicks below bring out.
    if (!*widget.read) continue;
    EXPECT_EQ(LogOf(widget.read), widget.expected) << widget.name;
  }
  // The widget is 40 high, so its lower edge is at -20, and the offset of 2 raises the right
  // bottom corner to -18.
  EXPECT_EQ(Find<engine::Graphic>("skew").mesh().vertices()[3].position.y, -20 + 2);
  // The template switched the effect off, so the component is not there at all; setting
  // OpenButtonEffect in a script adds it.
  EXPECT_FALSE(Find("tab").GetComponent<CButtonEffect>());

  for (const char* pressed : {"tab", "box", "input", "entry"}) driver.Click(Find(pressed));
  EXPECT_THAT(sounds, ElementsAre("tab", "box", "input", "entry"));
}

TEST_F(TemplateFieldsTest, ScriptsKeepTheNamesTheyKnow) {
  OpenWidgets();
  RunLua(R"(
    skew.OffsetRightTop = Engine.Vector3(0, 0, 0)
    gradient.BottomColor = Engine.Color(0, 1, 0, 1)
    digits.Text, digits.Space, digits.Align = '0', 0, CImageLabel.AlignType.Left
    animation.FramesPerSecond, animation.NamePrefix, animation.Loop = 1, 'walk', true
    combo.Pos = CComboBox.Position.Below
    tab.OpenButtonEffect = true
    for _, each in ipairs({tab, box, input, entry}) do each.Sound = 'again' end)");
  // Lets the meshes be rebuilt from the new values before they are inspected.
  RunFrames();
  // Half of the width of 100, now that the offset of 4 the template gave this corner is gone.
  EXPECT_EQ(Find<engine::Graphic>("skew").mesh().vertices()[2].position.x, 50);
  EXPECT_EQ(Find<engine::Graphic>("gradient").mesh().vertices()[0].color,
            engine::Color32(0, 255, 0, 255));
  EXPECT_EQ(LogOf("log(digits.totalLength, digits.Sprites.Count)"), "12 1");
  EXPECT_EQ(LogOf("log(animation.FramesPerSecond, animation.NamePrefix, animation.Loop)"),
            "1 walk true");
  // With the list below the button, its pivot is at the top edge, which a y of 1 stands for.
  EXPECT_EQ(Find<engine::RectTransform>("list").pivot().y, 1);
  EXPECT_TRUE(Find("tab").GetComponent<CButtonEffect>());

  // A click plays the sound as it is set at that moment, so the names from the templates must not
  // turn up again.
  for (const char* pressed : {"tab", "box", "input", "entry"}) driver.Click(Find(pressed));
  EXPECT_THAT(sounds, ElementsAre("again", "again", "again", "again"));

  // The data model's names are not the scripts'.
  ExpectLuaError("log(animation._mFps)", "_mFps");
}

TEST_F(TemplateFieldsTest, ATemplateMayGiveAFieldByEitherNameButOnce) {
  Open({Node("box", {20, 500, 100, 40},
             std::string(kSprite) + R"({"type": "CCheckBox", "Sound": "box"})"),
        Node("skew", {140, 500, 100, 40},
             R"({"type": "UISkewSprite", "showWhiteSource": true, "OffsetRightTop": [0, 5, 0]})")});
  // The sound proves that the template's "Sound", the script name, reached the same field that
  // "_sound" sets elsewhere.
  driver.Click(Find("box"));
  EXPECT_THAT(sounds, ElementsAre("box"));
  EXPECT_EQ(LogOf("log(skew.OffsetRightTop.y)"), "5");

  // Two names for one field are refused instead of letting one value win silently. The message
  // gives the path of "_sound" although it is written first, and names "Sound" as the one already
  // given.
  EXPECT_THAT(
      [] {
        test::Template(R"({"components": [{"type": "CCheckBox", "_sound": "a", "Sound": "b"}]})");
      },
      testing::ThrowsMessage<base::Error>(
          HasSubstr(R"(components[0]._sound: the field is given already, as "Sound")")));
}

}  // namespace
}  // namespace tz
