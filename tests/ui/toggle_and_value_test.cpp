/*
 * Drives toggle groups, tab bars, sliders, scroll bars, progress bars, text inputs and panels
 * through simulated input and Lua calls. A test opens a tree of nodes described in JSON, attaches
 * Lua handlers that write to a log, then clicks, drags, types or assigns and compares the log with
 * an expected text. The order of the entries is therefore part of what is checked. Taking the log
 * empties it, so an expectation covers what happened since the log was last taken.
 */
#include <gmock/gmock.h>

#include "support/assets/widget_test.h"
#include "ui/controls/c_progress_bar.h"

namespace tz {
namespace {

using test::Node;
using testing::ElementsAre;

// Ends after a comma inside a component list, so another component has to follow it.
const std::string kSprite = R"({"type": "CSprite"}, )";

class ToggleGroupTest : public test::WidgetTest {
 protected:
  // A group of three copies of a 100 by 40 tab.
  void OpenTabs(const std::string& group_fields = R"("columns": 0)") {
    Open({Node("tab", {0, 0, 100, 40}, kSprite + R"({"type": "CTabBar", "label": "./caption",
                   "redTip": "./tip", "checkMarkObject": "./mark", "selectLabelColor": [1, 0, 0, 1],
                   "selectLabelPos": [50, 25], "normalLabelPos": [50, 20], "selectTipPos": [9, 9]})",
               {Node("caption", {0, 0, 100, 40}, R"({"type": "CLabel"})"), Node("mark", {}),
                Node("tip", {}, R"({"type": "CSprite"})")}),
          Node("group", {200, 200, 600, 300},
               R"({"type": "CTabGroup", "toggleRender": "../tab", )" + group_fields + "}")});
    // The second argument becomes the text of the label. The object's name is separate and comes
    // from its index, as in tab1.
    RunLua(R"(
      for i = 0, 2 do group:Add(-1, 'tab ' .. i) end
      group:AddSelect(logs('select'))
      group:AddDoubleSelect(logs('double')))");
    RunFrames();
  }

  std::string LogOf(const char* source) {
    RunLua(source);
    return TakeLog();
  }
};

// SetSelect turns a tab on without a log entry, so the handlers hear of the clicks alone. A click
// on the tab that is already on goes to the double handler instead of the select handler, but it
// still plays the sound, hence two sounds.
TEST_F(ToggleGroupTest, ClicksSelectAndSelectAgain) {
  OpenTabs();
  EXPECT_EQ(LogOf("group:SetSelect(2)  group.TabSound = 'page'  log(group[2].isOn)"), "true");
  driver.Click(Find("tab1"));
  EXPECT_EQ(TakeLog(), "select 1");
  driver.Click(Find("tab1"));
  EXPECT_EQ(TakeLog(), "double 1");
  EXPECT_THAT(sounds, ElementsAre("page", "page"));
}

TEST_F(ToggleGroupTest, WritingTheIndexReportsEveryToggleThatComesOn) {
  OpenTabs();
  // SetSelect is silent, so the assignment accounts for these entries: tab 0, which may not switch
  // off, reports once more before tab 2 comes on and is selected.
  EXPECT_EQ(LogOf("group:SetSelect(0)  group.SelectIndex = 2"), "double 0, double 2, select 2");
  // Index 5 is past the three tabs and adds no entry.
  EXPECT_EQ(LogOf("group.SelectIndex = 2  group.SelectIndex = 5"), "double 2");
  // Once switching off is allowed, the outgoing tab 2 no longer reports.
  EXPECT_EQ(LogOf("group.allowSwitchOff = true  group.SelectIndex = 1"), "double 1, select 1");
  // The index outlives the toggles it pointed to: it stays 1 although the only toggle left is
  // number 0.
  EXPECT_EQ(LogOf("group:RemoveAll()  group:Add()  log(group.SelectIndex, group[1] == nil)"),
            "1 true");
}

TEST_F(ToggleGroupTest, AnErrorInAHandlerDoesNotSilenceTheGroup) {
  OpenTabs();
  ExpectLuaError("group[0]:AddChange(function() error('broken') end)  group:SetSelect(0)",
                 "broken");
  // The failed call had already put the selection on tab 0, so choosing it again counts as a
  // double.
  EXPECT_EQ(LogOf("group.SelectIndex = 0"), "double 0");
}

TEST_F(ToggleGroupTest, AddAppendsAtZeroAndRefusesAnIndexBeyondTheCount) {
  OpenTabs();
  // Index 0 appends like -1 does, giving the fourth tab index 3. Index 1 really inserts, and the
  // new tab takes the name tab1, which makes five.
  EXPECT_EQ(LogOf("log(group:Add(0) == group[3], group:Add(1, 'new').name, group[1].Text)"),
            "true tab1 new");
  ExpectLuaError("group:Add(6)", "beyond the 5 toggles");
  // The refused call must not leave a half-added child behind.
  EXPECT_EQ(Find("group").transform().child_count(), 5);
}

TEST_F(ToggleGroupTest, HiddenTogglesTakeNoCellButCountTowardTheRow) {
  OpenTabs(R"("columns": 3, "pad": [4, 6])");
  // Lists the centres of the active tabs from the group's top left corner. It runs in the same Lua
  // chunk as the change, so the layout has to be up to date without a frame in between.
  RunLua(R"(
    function cells()
      for i = 0, group.toggleList.Count - 1 do
        local position = group[i].rectTransform.anchoredPosition
        if group[i].gameObject.activeSelf then log(position.x, position.y) end
      end
    end)");
  // A cell is 100 by 40 and the pad 4 by 6, so centres are 104 apart across and 46 down: 50, 154,
  // 258, then a second row at -20 - 46 = -66.
  EXPECT_EQ(LogOf("group:Add()  group:Add()  cells()"),
            "50 -20, 154 -20, 258 -20, 50 -66, 154 -66");
  // Tab 2 moves into the place of hidden tab 1, but tab 3 does not move up, because the row still
  // breaks after three tabs, hidden or not.
  EXPECT_EQ(LogOf("group:SetVisible(1, false)  cells()"), "50 -20, 154 -20, 50 -66, 154 -66");
  // The hidden tab is now the first and would fill a row alone in a single column. Such a row
  // takes no height, so the visible tabs start at -20.
  EXPECT_EQ(LogOf("group.columns = 1  group:Remove(0)  cells()"), "50 -20, 50 -66, 50 -112");
}

TEST_F(ToggleGroupTest, TabsRestyleThemselvesAndMayLackALabel) {
  OpenTabs();
  // Covers a tab without a label, a list entry that is no string, which empties the label, and a
  // list longer than the group, whose surplus is ignored.
  RunLua(R"(
    group[2].label = nil
    group:SetLabel(2, 'x')
    group:SetTabBarLabelList{'first', 7, 'x', 'beyond'}
    group:ShowRedTip(0, false)
    function style(tab)
      log(tab.label.color.g, tab.label.rectTransform.anchoredPosition.y,
          tab.redTip.rectTransform.anchoredPosition.x, tab.checkMarkObject.activeSelf)
    end)");
  EXPECT_EQ(LogOf("log(group[0].Text, group[1].Text == '', group[0].redTip.gameObject.activeSelf)"),
            "first true false");
  // Green is 0 because the selected colour is pure red; 25 and 9 come from selectLabelPos and
  // selectTipPos.
  EXPECT_EQ(LogOf("group:SetSelect(0)  style(group[0])"), "0 25 9 true");
  // The label returns to normalLabelPos. No normal place is given for the tip, so it goes back to
  // where it was, at 0.
  EXPECT_EQ(LogOf("group:SetSelect(2)  style(group[0])"), "1 20 0 false");
}

TEST_F(ToggleGroupTest, TogglesOfTheTemplateStartOffAndReportOnce) {
  const std::string box = kSprite + R"({"type": "CCheckBox", "group": "..", "isOn": true})";
  Open({Node("group", {0, 0, 200, 50}, R"({"type": "CToggleGroup", "toggleList": ["./a", "./b"]})",
             {Node("a", {0, 0, 50, 50}, box), Node("b", {100, 0, 50, 50}, box)})});
  RunLua("log(a.isOn, b.isOn)  group:AddSelect(logs('select'))  group:AddDoubleSelect(log)");
  driver.Click(Find("b"));
  // Both boxes ask to be on, yet the group starts them off. The click then reports one selection,
  // not a double as well.
  EXPECT_EQ(TakeLog(), "false false, select 1");
}

using ValueControlTest = test::WidgetTest;

TEST_F(ValueControlTest, SlidersAndScrollBarsFollowADragAndKeepOneHandler) {
  Open({Node("slider", {100, 100, 200, 20},
             kSprite + R"({"type": "CSlider", "fillRect": "./fill"})", {Node("fill", {})}),
        Node("bar", {100, 300, 200, 20},
             kSprite + R"({"type": "CScrollBar", "size": 0.5, "handleRect": "./grip"})",
             {Node("grip", {})})});
  RunLua("slider:AddChange(logs('old'))  slider:AddChange(log)  bar:AddChange(logs('bar'))");
  // The slider spans x 100 to 300. The press at 150 gives 50 / 200 = 0.25, the first step at 250
  // gives 0.75, and the second at 350 is clamped to 1.
  driver.Drag({150, 110}, {350, 110}, 2);
  // A grip of half the size is 100 wide and has 100 left to travel, so moving it by 50 gives 0.5.
  // The press lands on the grip and changes nothing by itself.
  driver.Drag({150, 310}, {200, 310}, 1);
  EXPECT_EQ(TakeLog(), "0.25, 0.75, 1, bar 0.5");
  // RemoveChange drops the handler even though print is not the function that was added.
  RunLua("slider:RemoveChange(print)  slider.value = 0");
  EXPECT_EQ(TakeLog(), "");
}

class ProgressBarTest : public test::WidgetTest {
 protected:
  ProgressBarTest() {
    Open({Node("bar", {}, R"({"type": "CProgressBar"})")});
    // Unlike a slider, the bar keeps both handlers. They count how often the value is exactly 1
    // and exactly 0.
    RunLua(R"(
      bar:AddChange(function(value) if value == 1 then levels = levels + 1 end end)
      bar:AddChange(function(value) if value == 0 then drops = drops + 1 end end))");
  }
};

TEST_F(ProgressBarTest, RunsFullOnceForEachLevel) {
  // The expected count of full bars and the running time for a start at 0.1. A negative offset
  // jumps to the target without a tween.
  const struct {
    const char* call;
    int levels;
    float seconds;
  } kCases[] = {
      {"TweenToOffsetValue(0, 0.4)", 0, 0.5f},        {"TweenToOffsetValue(-2, 0.4)", 0, 0},
      {"TweenToOffsetValue(3, 0.4)", 3, 0.8f},        {"TweenToOffsetValue(120, 0.4)", 120, 12.1f},
      {"SetValueByTween(0.4, false)", 0, 0.5f},       {"SetValueByTween(0.4, true)", 1, 0.5f},
      {"SetLoopTweenValue(0.4, 0.1, 5, 2)", 0, 0.1f},
  };
  const CProgressBar& bar = Find<CProgressBar>("bar");
  for (const auto& [call, levels, seconds] : kCases) {
    SCOPED_TRACE(call);
    RunLua(std::string("bar.value = 0.1  levels, drops = 0, 0  bar:") + call);
    int frames = 0;
    // The cap ends the loop if a tween never finishes. The longest case needs about 12.1 * 60 =
    // 726 frames, well below it.
    for (; engine::Tween::IsTweening(bar) && frames < 2000; ++frames) RunFrames();
    EXPECT_NEAR(frames, seconds * 60, levels + 1.01);  // each run may end a frame late
    EXPECT_EQ(Eval("levels"), levels);
    // Each time the bar fills up it must restart from exactly 0, so both counts agree.
    EXPECT_EQ(Eval("drops"), levels);
    EXPECT_FLOAT_EQ(bar.value(), 0.4f);
  }
}

TEST_F(ProgressBarTest, OnlyAFillThatEndsCallsBack) {
  // The handlers add to these globals, so they must be numbers before the bar first reaches 1 or
  // 0.
  RunLua("levels, drops = 0, 0  bar:TweenToOffsetValue(2, 0.4, logs('replaced'))");
  RunSeconds(0.3f);
  RunLua("bar:TweenToOffsetValue(1, 0.6, function() log('done', bar.value) end)");
  RunSeconds(1);
  // Destroys the bar from inside its own change handler, in the middle of a tween; the callback of
  // that tween must not run.
  RunLua(R"(
    bar:TweenToOffsetValue(2, 0.4, logs('destroyed'))
    bar:AddChange(function(value) if value == 0 then Engine.Object.DestroyImmediate(bar) end end))");
  RunSeconds(1);
  EXPECT_EQ(TakeLog(), "done 0.6");
}

TEST_F(ValueControlTest, TextInputReportsTypingAndSubmitsAFixedText) {
  Open({Node("input", {0, 0, 300, 40},
             kSprite + R"({"type": "CTextInput", "textComponent": "./shown"})",
             {Node("shown", {0, 0, 300, 40}, R"({"type": "CLabel"})")})});
  RunLua(R"(
    input:AddFocus(logs('focus'))
    input:AddChange(logs('change'))
    input:AddEndEdit(logs('end'))
    input:AddSubmit(logs('submit')))");
  driver.Click(Find("input"));
  driver.Type("你好");
  driver.PressKey(engine::Key::kBackspace);
  driver.PressKey(engine::Key::kEnter);
  RunLua("input:Clear()");
  // Typed text arrives as one change, and backspace removes a whole character. Submit passes its
  // fixed text, whatever was typed, while the end of editing passes the real text.
  EXPECT_EQ(TakeLog(), "focus, change 你好, change 你, end 你, submit 提交了, change ");
  EXPECT_THAT(sounds, ElementsAre("XT-TY-10003-1"));
}

TEST_F(ValueControlTest, APanelResetsItsOrderOnFirstUseAndWiresItsCloseButton) {
  Open({Node("panel", {0, 0, 300, 300}, R"({"type": "Canvas", "sortingOrder": 9},
                 {"type": "CPanel", "btnClose": "./close", "txtTitle": "./title"})",
             {Node("close", {0, 0, 40, 40}, kSprite + R"({"type": "CButton"})"),
              Node("title", {0, 200, 300, 40}, R"({"type": "CLabel"})")}),
        Node("cover", {0, 0, 300, 300}, R"({"type": "CSprite"}, {"type": "CPanel"})")});
  // The canvas asks for order 9, but the first query already finds 0. Writing the same order twice
  // reports twice. The cover has neither title nor close button, so both calls must tolerate their
  // absence.
  RunLua(R"(
    log(GameUIUtil.GetCPanelOrder(title.gameObject))
    panel:AddSortingOrderChange(logs('order'))
    panel:AddClose(logs('close'))
    panel.SortingOrder = 5
    panel.SortingOrder = 5
    for _, each in ipairs{panel, cover} do each:SetTitle('背包') each:ShowClose(true) end
    log(title.text))");
  RunFrames();
  // The cover is a later sibling with the same rectangle, yet the click has to reach the button.
  driver.Click(Find("close"));
  EXPECT_EQ(TakeLog(), "0, order 5, order 5, 背包, close");
  EXPECT_THAT(sounds, ElementsAre("mainTab"));
}

}  // namespace
}  // namespace tz
