/*
 * Drives a button and a check box with a simulated pointer and compares the order in which their
 * Lua handlers log. OpenButton builds a button with a label and a red tip and gives it four
 * logging handlers, which the tests then add to, replace or remove.
 */
#include <gmock/gmock.h>

#include "support/assets/widget_test.h"
#include "ui/controls/c_button.h"
#include "ui/controls/c_button_effect.h"

namespace tz {
namespace {

using engine::PointerButton;
using test::Node;
using testing::ElementsAre;

class ButtonTest : public test::WidgetTest {
 protected:
  // more_fields goes inside the CButton's JSON object, so it has to begin with a comma.
  void OpenButton(const std::string& more_fields = "") {
    Open({Node(
        "ok", {100, 100, 200, 60},
        R"({"type": "CSprite"}, {"type": "CButton", "label": "./caption", "redTip": "./tip")" +
            more_fields + "}",
        {Node("caption", {0, 0, 200, 60}, R"({"type": "CLabel", "color": [1, 0, 0, 1]})"),
         Node("tip", {190, 50, 10, 10}, R"({"type": "CSprite"})")})});
    RunLua(R"(
      ok:AddMouseDown(logs('down'))
      ok:AddMouseUp(logs('up'))
      ok:AddClick(logs('click'))
      ok:AddDoubleClick(logs('double')))");
  }

  void Click() { driver.Click(Find("ok")); }
};

TEST_F(ButtonTest, OnlyTheSecondOfQuickClicksIsDouble) {
  OpenButton();
  Click();
  EXPECT_EQ(TakeLog(), "down, up, click");
  EXPECT_THAT(sounds, ElementsAre("XT-TY-10003-1"));
  Click();
  EXPECT_EQ(TakeLog(), "down, up, click, double");
  // The double click used up the second click, so the third begins a new pair.
  Click();
  EXPECT_EQ(TakeLog(), "down, up, click");
}

TEST_F(ButtonTest, IgnoresOtherMouseButtonsAndPressesWhileDisabled) {
  OpenButton();
  driver.Click(Find("ok"), PointerButton::Right);
  RunLua("ok.IsEnabled = false  ok:AddPointExitCallBack(logs('exit'))");
  Click();
  driver.MoveTo({0, 0});
  EXPECT_EQ(TakeLog(), "exit");
  EXPECT_TRUE(sounds.empty());
}

TEST_F(ButtonTest, GuardHoldsBackClicksButNotDoubleClicks) {
  OpenButton(R"(, "clickTimeProtect": 3)");
  RunLua("ok:RemoveMouseDown()  ok:RemoveMouseUp()  ok:AddTimeProtectCallBack(logs('wait'))");
  Click();
  Click();
  // The second click falls inside the 3 seconds: it reports the time left instead of clicking, yet
  // completes the double click.
  EXPECT_EQ(TakeLog(), "click, wait 3, double");
  RunSeconds(1);
  Click();
  EXPECT_EQ(TakeLog(), "wait 2");
  RunSeconds(2);
  Click();
  // Lifting the guard lets the next click through at once, where it also counts as the second of a
  // pair.
  RunLua("ok:ClearCD()");
  Click();
  EXPECT_EQ(TakeLog(), "click, click, double");
}

TEST_F(ButtonTest, LongPressRepeatsEverFaster) {
  OpenButton();
  // The frame of the press counts as 1, so 139 more frames end at 140. This mouse-down handler
  // takes the place of the one that logs 'down', which is why the log lacks it.
  RunLua(R"(
    local pressed_at
    local function held() return Engine.Time.frameCount - pressed_at + 1 end
    ok:AddMouseDown(function() pressed_at = Engine.Time.frameCount end)
    ok:AddFirstLongClick(function() log('first', held()) end)
    ok:AddLongClick(function() log(held()) end))");
  for (int press = 0; press < 2; ++press) {
    driver.Press(Find("ok"));
    RunFrames(139);
    driver.MoveTo({0, 0});
    driver.Release();
    // Frames after the release must add no repeats, and a release off the button is no click.
    RunFrames(20);
    EXPECT_EQ(TakeLog(), "first 31, 50, 90, 110, 120, 126, 130, 135, 140, up");
  }
}

TEST_F(ButtonTest, IsNoLongerPressedOnceDeactivated) {
  OpenButton();
  RunLua("ok:AddFirstLongClick(logs('long'))");
  driver.Press(Find("ok"));
  Find("ok").SetActive(false);
  // The object is inactive here, so the release gives neither 'up' nor a click. The 60 active
  // frames that follow, past the 31 of a first long press, show that the press was forgotten.
  driver.Release();
  Find("ok").SetActive(true);
  RunFrames(60);
  EXPECT_EQ(TakeLog(), "down");
}

TEST_F(ButtonTest, AHandlerMayDestroyItsButton) {
  OpenButton();
  // The original steps aside so that the pointer at (200, 130), the centre of its rectangle, meets
  // the copy in the same place.
  RunLua("ok.gameObject:SetActive(false)");
  for (const char* add : {"AddMouseDown", "AddMouseUp", "AddClick", "AddFirstLongClick"}) {
    SetGlobal("add", add);
    RunLua(R"(
      local copy = Engine.Object.Instantiate(ok, ok.transform.parent)
      copy.gameObject:SetActive(true)
      copy[add](copy, function() Engine.Object.DestroyImmediate(copy.gameObject) log('gone') end))");
    RunFrames();
    driver.Press({200, 130});
    RunFrames(60);
    driver.Release();
    EXPECT_EQ(TakeLog(), "gone") << add;
  }
}

TEST_F(ButtonTest, ShrinksWhilePressedUnlessItsEffectIsOff) {
  OpenButton();
  const engine::Transform& transform = Find("ok").transform();
  driver.Press(Find("ok"));
  RunSeconds(0.1f);
  EXPECT_FLOAT_EQ(transform.local_scale().x, 0.95f);
  driver.Release();
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(transform.local_scale().x, 1);

  driver.Press(Find("ok"));
  RunFrames(2);
  RunLua("ok.OpenButtonEffect = false");
  RunFrames(2);
  EXPECT_FLOAT_EQ(transform.local_scale().x, 1);
}

TEST_F(ButtonTest, DisabledByItsTemplateItIsGreyThroughout) {
  OpenButton(R"(, "IsEnabled": false)");
  // The tip is hidden while grey, so enabling must clear its grey without showing it again.
  RunLua(R"(
    assert(caption.Gray and tip.Gray and not ok.interactable and not ok.OpenButtonEffect)
    ok:ShowRedTip(false)
    ok.IsEnabled = true
    assert(not tip.gameObject.activeSelf)
    assert(not caption.Gray and not tip.Gray and tip.material == nil and ok.interactable))");
}

TEST_F(ButtonTest, GivesItsLabelBackTheColourItNeverCaptured) {
  OpenButton();
  // With isCanSetGray off, disabling recolours the label, its green going from 0 to 225, in place
  // of setting Gray; enabling must restore the template's red.
  RunLua("ok.isCanSetGray = false  ok.IsEnabled = false  assert(not caption.Gray)");
  const engine::Text& caption = Find<engine::Text>("caption");
  EXPECT_FLOAT_EQ(caption.color().g, 225 / 255.0f);
  RunLua("ok.IsEnabled = true");
  EXPECT_EQ(caption.color(), engine::Color(1, 0, 0));
}

TEST_F(ButtonTest, CheckBoxTellsEveryHandlerOfClicksButNotOfSetSelect) {
  Open({Node("box", {0, 0, 50, 50},
             R"({"type": "CSprite"}, {"type": "CCheckBox", "_sound": "tick"})")});
  // Both handlers stay, and SetSelect(true) calls neither; the click then turns the box from true
  // to false.
  RunLua("box:AddChange(logs('a'))  box:AddChange(logs('b'))  box:SetSelect(true)");
  driver.Click(Find("box"));
  EXPECT_EQ(TakeLog(), "a false, b false");

  RunLua("box.interactable = false");
  driver.Click(Find("box"));
  EXPECT_EQ(TakeLog(), "");
  EXPECT_THAT(sounds, ElementsAre("tick", "tick"));
  ExpectLuaError("box.Text = 'x'", "\"box\" has no label");
}

}  // namespace
}  // namespace tz
