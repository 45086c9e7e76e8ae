/*
 * Drives the scrolling containers and the combo box with Lua scripts and simulated pointer input,
 * then checks what the scripts logged, where objects stand and which of them show. A fixture opens
 * a screen from JSON templates and attaches Lua handlers that write to one shared log. Reading the
 * log empties it, so an entry left over from an earlier step would spoil the next expectation. The
 * expected numbers rest on items of 100 by 50 in a box at (200, 200).
 */
#include "engine/ui/events/event_system.h"
#include "engine/ui/text/text.h"
#include "support/assets/container_test.h"

namespace tz {
namespace {

using engine::Vector2;
using test::Node;

// Ends in a comma because it is spliced into a JSON object ahead of further members.
const std::string kColumn = R"("horizontal": false, "columns": 1, )";

class CanvasTest : public test::ContainerTest {
 protected:
  // A view of 100 by 200 on content of 500 by 600.
  void OpenCanvas(const std::string& fields) {
    // An item has its pivot in the middle, so the child at (450, -575) reaches 450 + 50 = 500
    // across and 575 + 25 = 600 down, which gives the content its size.
    OpenBox("CCanvas", {100, 200}, fields);
    LogOf(R"(
      child = Engine.Object.Instantiate(item.gameObject)
      child:SetActive(true)
      box:AddChild(child, Engine.Vector2(450, -575)))");
  }
};

TEST_F(CanvasTest, ContentCoversItsChildrenAndScrollsStayInside) {
  OpenCanvas("");
  EXPECT_EQ(Find<engine::RectTransform>("content").rect().size(), Vector2(500, 600));
  // The target lies far outside and is brought back to the furthest offsets, 500 - 100 = 400 and
  // 600 - 200 = 400. The move is immediate, so the callback has run without a frame passing.
  EXPECT_EQ(LogOf("box:ScrollTo(Engine.Vector2(-900, 900), false, logs('done'))", 0), "done");
  EXPECT_EQ(PositionOf("content"), Vector2(-400, 400));

  // Three frames are too few for this animated scroll to finish. ScrollToTop then replaces it, so
  // 'left' is not logged and the content rests between its left and right ends.
  EXPECT_EQ(LogOf("box:ScrollToLeft(true, logs('left'))", 3), "");
  EXPECT_EQ(LogOf("box:ScrollToTop(true, logs('top'))", 30), "top");
  EXPECT_EQ(LogOf("log(box.IsTop, box.IsLeft, box.IsRight)"), "true false false");

  // Destruction waits for the end of the frame, so the same script still counts the child.
  EXPECT_EQ(LogOf("box:Clear()  log(box:GetChildCount())"), "1");
  EXPECT_EQ(LogOf("log(box:GetChildCount(), content.rect.height)"), "0 200");
}

TEST_F(CanvasTest, ReportsEndsAndDropsDragsBeyondALimit) {
  OpenCanvas(R"("horizontal": false, "verticalLimit": [0.75, 1], )");
  RunLua("box:AddPositionBound(logs('end'))");
  // Steps of 20, the first of which just begins the drag. The content can travel 600 - 200 = 400,
  // and the limit of 0.75 leaves a quarter of that, so steps beyond 100 are dropped.
  driver.Drag({250, 210}, {250, 390}, 9);
  EXPECT_EQ(TakeLog(), "end false");
  EXPECT_EQ(PositionOf("content").y, 100);
  EXPECT_EQ(LogOf("box:ScrollToBottom()"), "end true");
}

TEST_F(CanvasTest, TheLowerHorizontalLimitStopsLeftwardDrags) {
  OpenCanvas(R"("vertical": false, "horizontalLimit": [0.25, 0.75], )");
  RunLua("box:AddDragChange(logs('drag'))");
  // The content starts at 0, and a step to -20 would be 20 / 400 = 0.05 of the way, still below
  // the limit of 0.25, so it is dropped. From -200, or 0.5, the same drag moves it by its last
  // three steps, 60 units.
  driver.Drag({290, 300}, {210, 300}, 4);
  EXPECT_EQ(TakeLog(), "");
  EXPECT_EQ(PositionOf("content").x, 0);

  LogOf("box:ScrollTo(Engine.Vector2(-200, 0))");
  driver.Drag({290, 300}, {210, 300}, 4);
  EXPECT_EQ(PositionOf("content").x, -260);
}

TEST_F(CanvasTest, ScrollBarsFadeAtRest) {
  Open({Node("bar", {0, 0, 10, 200}, R"({"type": "CScrollBar"})"),
        Node("box", {200, 200, 100, 200},
             test::ContainerComponents("CCanvas", R"("verticalScrollbar": "../bar",)"),
             {test::kViewNode})});
  // The count matters: after 32 frames the fade is one step from its end. LogOf reads the value
  // and then lets a frame pass, so the second reading finds 0.
  RunFrames(32);
  const char* const alpha = "log(GameUIUtil.GetGroupAlpha(bar.gameObject))";
  EXPECT_EQ(LogOf(alpha), "0.01");
  EXPECT_EQ(LogOf(alpha), "0");
  LogOf("content.anchoredPosition = Engine.Vector2(0, 50)");  // and it springs back
  EXPECT_EQ(LogOf(alpha), "1");
}

TEST_F(CanvasTest, ALayoutGroupFollowsTheSizeOfAnElementContainer) {
  Open({Node("group", {0, 0, 500, 100}, R"({"type": "LayoutGroup", "axis": "Horizontal"})",
             {Node("first", {0, 0, 120, 40}, R"({"type": "LayoutElementContainer"})"),
              Node("second", {0, 0, 50, 40}, R"({"type": "LayoutElementContainer"})")})});
  const float before = PositionOf("second").x;
  LogOf("first.Width = 200");
  EXPECT_EQ(PositionOf("second").x - before, 80);
}

class ListTest : public test::ContainerTest {
 protected:
  // Four rows in view.
  void OpenList(const std::string& fields, int count, Vector2 size = {100, 200}) {
    // numbers(n) gives 0 to n - 1, so data and index agree. The log of the first draw is taken and
    // dropped here, and tests start with an empty one.
    OpenBox("CList", size, fields);
    LogOf(fmt::format(R"(
      function notes(word) return function(item, index) log(word, item.name, index) end end
      box:AddSelect(notes('select'))
      box:AddDeSelect(notes('deselect'))
      box:AddAdhere(notes('adhere'))
      box.DataProvider = numbers({}))",
                      count));
  }
  void LogBindings() { RunLua("box:AddSetData(function(_, data) log(data) end)"); }
};

TEST_F(ListTest, BindsTheWindowAsItIsDraggedAndWheeled) {
  OpenList(kColumn, 1000);
  LogBindings();
  driver.Drag({250, 210}, {250, 250}, 2);  // 20 units: less than half a row
  EXPECT_EQ(TakeLog(), "");
  // The window is the four rows that fit and one more, and it is bound anew as a whole. Row 6 has
  // its centre at 6 * 50 + 25 = 325.
  driver.Wheel({250, 300}, {0, -2});
  EXPECT_EQ(TakeLog(), "2, 3, 4, 5, 6");
  EXPECT_EQ(PositionOf("item6"), Vector2(50, -325));

  // Renderers are reused for later rows, so 75 jumps leave 50 children. TakeLog then drops the
  // bindings that the jumps logged.
  for (int row = 0; row < 300; row += 4) RunLua(fmt::format("box:GotoIndex({})", row));
  EXPECT_EQ(Eval("box.NumberChildren"), 50);
  TakeLog();
  // 5000 is brought back to the last full view, which starts at 1000 - 4 = 996. There is no fifth
  // row to bind, and the callback comes after the bindings.
  EXPECT_EQ(LogOf("box:GotoIndex(5000, false, logs('done'))"), "996, 997, 998, 999, done");
  EXPECT_EQ(LogOf("box:AddPositionChange(logs('moved'))  box:ScrollToTop()").substr(0, 5), "moved");
}

TEST_F(ListTest, WithoutRecyclingOnlyNewAndDirtyItemsAreBound) {
  OpenList(kColumn + R"("listloop": false, )", 100);
  LogBindings();
  // Rows 0 to 4 were bound on opening, so a window of 2 to 6 binds just 5 and 6. DataChanged binds
  // that window at once and leaves the rows outside it dirty, which is why stepping back binds row
  // 1 again but not 2 to 5.
  EXPECT_EQ(LogOf("box:MoveStep(2)"), "5, 6");
  EXPECT_EQ(LogOf("box:DataChanged()"), "2, 3, 4, 5, 6");
  EXPECT_EQ(LogOf("box:MoveStep(-1)"), "1");
}

TEST_F(ListTest, LaysOutAGridAndCentresWhatFits) {
  OpenList(R"("columns": 2, "pad": [10, 20], "autoCenter": true, "itemScale": 0.5, )", 3,
           {310, 270});
  // At half size an item is 50 by 25, so the grid is 2 * 50 + 10 = 110 by 2 * 25 + 20 = 70 and
  // centring leaves 100 on each side. The second column is then at 100 + 50 + 10 + 25 = 185 and
  // the second row at 100 + 25 + 20 + 12.5 = 157.5.
  EXPECT_NEAR(PositionOf("item1").x, 185, 0.01);
  EXPECT_NEAR(PositionOf("item2").y, -157.5, 0.01);
  EXPECT_EQ(LogOf(R"(item.transform.pivot = Engine.Vector2(0.2, 0.5)
                     log(box.ItemWidthOffset, box.ItemHeightOffset))"),
            "10 20");
}

TEST_F(ListTest, ClicksSelectWithinTheLimit) {
  OpenList(kColumn, 120);
  const auto click = [this](const char* name) {
    driver.Click(Find(name));
    return TakeLog();
  };
  EXPECT_EQ(click("item1"), "select item1 1");
  EXPECT_EQ(click("item1"), "select item1 1");
  EXPECT_EQ(click("item2"), "deselect item1 1, select item2 2");
  EXPECT_TRUE(Find("item2").transform().Find("mark")->game_object().active_self());

  // Under the limit of one, a click on the selected item reported it again and another item
  // replaced it. With two, a further item is refused with a message, and a click on a selected one
  // deselects it.
  RunLua("box.maxSelectNum = 2");
  EXPECT_EQ(click("item0"), "select item0 0");
  EXPECT_EQ(click("item3"), "");
  ExpectLogged("可选择数量已达到上限");
  EXPECT_EQ(click("item2"), "deselect item2 2");

  // One place is free again, so the limit would allow item3; it is the handler that rejects the
  // click.
  SetGlobal("row", Find("item3"));
  RunLua(R"(row = row:GetComponent('CBaseRender')
            row:AddLogicClick(function() row:SetCurrentLogicClickIsValid(false) end))");
  EXPECT_EQ(click("item3"), "");

  // Renderers are reused every 50 rows, so index 15 is reported through the one now named for row
  // 65. The limit of two cuts 31 from the list; 30 stays in it unreported.
  EXPECT_EQ(LogOf("box:GotoIndex(64)  box.SelectList = {15, 30, 31}  log(#box.SelectList)"),
            "deselect item0 0, select item65 15, 2");
}

TEST_F(ListTest, SharesTheScriptsTableAndKeepsItsValues) {
  OpenList(kColumn + R"("dataCountLimit": 3, )", 0);
  // Four entries exceed the limit of three, so the oldest, a, leaves the script's own table. That
  // table counts from 1, GetItemData and DataProvider from 0: data[1] is b, DataProvider[1] is c.
  // A direct edit of the table is announced with DataChanged(true).
  RunLua(R"(
    local a, b, c, d = {}, {}, {}, {}
    data = {a, b}
    box.DataProvider = data
    box:AppendDataList({c, d})
    assert(#data == 3 and data[1] == b and box:GetItemData(2) == d and box.DataProvider[1] == c)
    assert(box:GetItemData(3) == nil and box:GetItemData(-1) == nil)
    table.remove(data)
    box:DataChanged(true)
    assert(box.DataCount == 2)
    box:ClearData()
    assert(#data == 0))");
  // Clearing the data leaves the old renderers on screen; the next change hides those without an
  // entry.
  RunFrames();
  EXPECT_TRUE(Shows("item1"));
  LogOf("box:AppendData('x')");
  EXPECT_FALSE(Shows("item1"));
  ExpectLuaError("box.DataProvider = 5", "DataProvider");
}

TEST_F(ListTest, ItemsThatAreGoneDoNotStayOnRecycledRenderers) {
  OpenList(kColumn, 120);
  LogOf("box:GotoIndex(100)  box.DataProvider = numbers(102)");
  EXPECT_TRUE(Shows("item101"));
  EXPECT_FALSE(Shows("item102"));
}

TEST_F(ListTest, AHandlerMayReplaceTheDataOrDestroyTheListInMidDraw) {
  OpenList(kColumn, 100);
  // The action runs while the second row is being bound, so the draw has to abandon rows 2 to 4.
  // AddSetData puts the new handler in place of the earlier one, or later logs would show entries
  // twice.
  RunLua(R"(
    function at_second_item(action)
      box:AddSetData(function(_, data) log(data)  if data == 1 then action() end end)
      box.DataProvider = numbers(100)
    end)");
  EXPECT_EQ(LogOf("at_second_item(function() box.DataProvider = {'a'} end)", 2), "0, 1, a");
  EXPECT_FALSE(Shows("item1"));
  EXPECT_EQ(LogOf(R"(at_second_item(function()
                       box.DataProvider = {'a', 'b', 'c'}  box:DataChanged(true) end))"),
            "0, 1, a, b, c");
  EXPECT_EQ(LogOf("at_second_item(function() Engine.Object.DestroyImmediate(box.gameObject) end)"),
            "0, 1");
}

TEST_F(ListTest, PagesSnapsAndAsksForMore) {
  OpenList(kColumn + R"("dragMode": "Adhere", )", 10);
  // The first move begins the drag in the wanted direction and the second is the distance under
  // test. The wait lets snapping finish before the log is read.
  const auto drag = [this](float pixels) {
    driver.Press({250, 300});
    driver.DragBy({0, pixels > 0 ? 12.0f : -12.0f}, 1);  // begins the drag
    driver.DragBy({0, pixels}, 1);
    driver.Release();
    RunSeconds(1);
    return TakeLog();
  };
  EXPECT_EQ(drag(5), "adhere item1 1");
  EXPECT_EQ(PositionOf("content").y, 50);

  RunLua("box.dragMode = CList.DragMode.FollowAndAdhere");
  EXPECT_EQ(drag(10), "adhere item1 1");
  EXPECT_EQ(drag(15), "adhere item2 2");
  EXPECT_EQ(drag(-15), "adhere item1 1");

  RunLua("box.dragMode = CList.DragMode.Follow  box:AddDataRequest(logs('more'))");
  // Ten rows leave 10 * 50 - 200 = 300 units to scroll. From 50, a drag of 100 stays short of that
  // end; 200 more passes it and asks for data, giving the count of 10.
  EXPECT_EQ(drag(100), "");
  EXPECT_EQ(drag(200), "more 10");
}

TEST_F(ListTest, MagnifiesTheItemAtTheCentreHoweverFarItHasScrolled) {
  OpenList(R"("vertical": false, "dragMode": "Adhere", "isScaleTween": true, "scaleIdx": 1,
              "scaleSize": 0.5, )",
           100, {300, 50});
  for (int first = 0; first <= 70; ++first) RunLua(fmt::format("box:GotoIndex({})", first));
  const engine::Transform& center = Find("item71").transform();
  // Three items fit and scaleIdx 1 is the middle one, so item71 is magnified to 1 + 0.5. As the
  // last of 50 children it is drawn over its neighbours.
  EXPECT_EQ(center.local_scale().x, 1.5f);
  EXPECT_EQ(center.sibling_index(), 49);
}

class LoopListTest : public test::ContainerTest {
 protected:
  void OpenRing(Vector2 size, const std::string& fields, int count) {
    OpenBox("CLoopList", size, fields);
    LogOf(fmt::format(R"(
      Tile = {{}}
      function Tile:InitUI() self.label = self.Render.defaultLabel end
      function Tile:OnGUI(data) self.label.text = tostring(data) end
      function Tile:OnDestroy() ended = (ended or 0) + 1 end
      box.itemRender = Tile
      box.DataProvider = numbers({}))",
                      count));
    RunLua("box:AddChange(logs('center'))");
  }

  // What the captions under these screen points say.
  std::string Captions(const std::vector<Vector2>& points) {
    std::string captions;
    for (const Vector2& point : points) {
      // The raycast finds what a click would hit, so a caption covered by another object is not
      // read.
      const auto hit = engine::EventSystem::Raycast(point).object;
      const auto label = hit ? hit->GetComponent<engine::Text>() : nullptr;
      captions += label ? label->text() : "-";
    }
    return captions;
  }
};

TEST_F(LoopListTest, GoesRoundInBothDirections) {
  OpenRing({300, 50}, R"("vertical": false, )", 10);
  const std::vector<Vector2> slots{{250, 225}, {350, 225}, {450, 225}};
  EXPECT_EQ(Captions(slots), "901");
  driver.Drag({230, 225}, {480, 225});
  EXPECT_EQ(TakeLog(), "center 9, center 8");
  EXPECT_EQ(Captions(slots), "789");
  EXPECT_EQ(Find("item8").transform().local_scale().x, 1);
  EXPECT_FLOAT_EQ(Find("item9").transform().local_scale().x, 0.9f);

  // Tiles are 100 apart, so this is 23 tiles on from item 0, and 23 modulo 10 is 3.
  EXPECT_EQ(LogOf("box:ScrollTo(Engine.Vector2(-2300, 0))"), "center 3");
  EXPECT_EQ(Captions(slots), "234");
  // 3 is the centre already, and -1 and 10 are outside the ten items, so 6 alone is reported.
  EXPECT_EQ(LogOf("for _, i in ipairs({3, -1, 10, 6}) do box.CenterIndex = i end"), "center 6");
  EXPECT_EQ(Captions(slots), "567");
  // The gap is the shorter way round from 6: item 2 is 4 back, and item 1, 5 away either way,
  // counts as forward. An index without an item gives the largest int.
  EXPECT_EQ(LogOf("log(box:GetRenderGap(1), box:GetRenderGap(2), box:GetRenderGap(10))"),
            "5 -4 2147483647");
  LogOf("Engine.Object.Destroy(box.gameObject)");
  EXPECT_EQ(Eval("ended"), 5);
}

TEST_F(LoopListTest, FollowAndAdhereLeavesTheRingWhereItIsReleased) {
  OpenRing({300, 50}, R"("vertical": false, "dragMode": "FollowAndAdhere", )", 10);
  RunLua("box.inertia = true");
  // Of four steps of 40 the first begins the drag, which leaves 120. The ring neither snaps to
  // -100 nor drifts on, even with inertia.
  driver.Drag({480, 225}, {320, 225}, 4);
  RunSeconds(0.5f);
  EXPECT_EQ(PositionOf("content").x, -120);
  EXPECT_EQ(TakeLog(), "center 1");
}

TEST_F(LoopListTest, AShortVerticalRingPagesAndSelects) {
  OpenRing({100, 150}, R"("horizontal": false, "mode": "Vertical", "dragMode": "Adhere", )", 4);
  const std::vector<Vector2> slots{{250, 325}, {250, 275}, {250, 225}};
  for (const char* expected : {"012", "123", "230", "301"}) {
    driver.Drag({250, 220}, {250, 300});
    RunSeconds(0.5f);
    EXPECT_EQ(Captions(slots), expected);
  }
  driver.Click(slots[0]);
  EXPECT_EQ(Eval("box.SelectIndex"), 3);

  LogOf("box.DataProvider = {'a', 'b'}", 2);
  EXPECT_EQ(Eval("box.movementType == Engine.MovementType.Clamped"), true);
}

TEST_F(LoopListTest, AViewportOfItsOwnHoldsARingThatIsShorterThanTheView) {
  Open({test::ItemNode("item"),
        Node("box", {200, 200, 300, 50},
             R"({"type": "RectMask"}, {"type": "CLoopList", "mask": ".", "viewport": "./window",
                 "content": "./window/content", "renderTemplate": "../item", "vertical": false})",
             {Node("window", {}, {}, {Node("content", {})})})});
  LogOf(R"(box.itemRender = {OnGUI = function(self, data) self.Render.DefultLabel = data end}
           box.DataProvider = {'a', 'b'})",
        2);
  // Two items take 200 of the 300 units and are centred, 50 to the left of where item 0 would be
  // central. The long drag leaves them there.
  EXPECT_EQ(Captions({{300, 225}, {400, 225}}), "ab");
  driver.Drag({400, 225}, {0, 225});
  EXPECT_EQ(PositionOf("content").x, -50);

  LogOf("box.DataProvider = {'a', 'b', 'c', 'd'}  box.CenterIndex = 2", 2);
  EXPECT_EQ(Captions({{250, 225}, {350, 225}, {450, 225}}), "bcd");
}

class ComboBoxTest : public test::ContainerTest {
 protected:
  void OpenCombo(const std::string& fields) {
    // The list sorts on a nested canvas, which needs a GraphicRaycaster of its own to receive
    // clicks.
    const std::string list =
        R"({"type": "Canvas", "overrideSorting": true}, {"type": "GraphicRaycaster"}, )" +
        test::ContainerComponents("CList", kColumn + R"("renderTemplate": "/item", )");
    Open({test::ItemNode("item"), Node("other", {600, 0, 50, 50}, R"({"type": "CSprite"})"),
          Node("combo", {200, 500, 100, 40},
               R"({"type": "CComboBox", )" + fields + R"("button": "./face", "list": "./list"})",
               {Node("face", {0, 0, 100, 40},
                     R"({"type": "CSprite"}, {"type": "CButton", "label": "./text"})",
                     {Node("text", {}, R"({"type": "CLabel", "text": "pick"})")}),
                Node("list", {0, -50, 100, 100}, list, {test::kViewNode}),
                Node("arrow", {110, 10, 20, 20}, R"({"type": "CSprite"})")})});
    RunLua(R"(
      combo.Pos = CComboBox.Position.Below
      combo:AddSelect(function(data) log('select', data == second) end)
      second = ComboBoxBaseVO()
      second.label = 'two'
      combo.DataProvider = {1, second, 3})");
  }

  std::string Pick(const char* item) {
    // The waits let the list open and close. The result also holds what the select handler logged
    // meanwhile, as in "select true, two".
    driver.Click(Find("face"));
    RunSeconds(0.3f);
    driver.Click(Find(item));
    RunSeconds(0.3f);
    EXPECT_FALSE(Shows("list"));
    return LogOf("log(combo.Text)");
  }
};

TEST_F(ComboBoxTest, AChoiceShowsAndReportsChanges) {
  OpenCombo("");
  EXPECT_EQ(LogOf("log(combo.Text, combo.SelectIndex, list.Height)"), "pick 0 150");
  EXPECT_EQ(Pick("item1"), "select true, two");
  EXPECT_EQ(Pick("item1"), "two");
  EXPECT_EQ(Pick("other"), "two");
  EXPECT_EQ(Pick("face"), "two");
  // The emptied list has no entry at index 2, yet the handler runs and the caption becomes empty.
  EXPECT_EQ(LogOf("list:ClearData()  combo.SelectIndex = 2  log(#combo.Text)"), "select false, 0");
}

TEST_F(ComboBoxTest, EachClickTurnsTheArrowHalfATurnFromWhereItStands) {
  OpenCombo(R"("arrowSprite": "./arrow", )");
  const char* const angle = "log(arrow.transform.localEulerAngles.z)";
  RunLua("arrow.transform.localEulerAngles = Engine.Vector3(0, 0, 90)");
  driver.Click(Find("face"));
  // Half turns add up from the present angle: 90 + 180 = 270, then 450, which reads as 90. Closing
  // ends at 0, not at the 90 the arrow began with.
  EXPECT_EQ(LogOf(angle), "270");
  driver.Click(Find("face"));  // while it opens
  EXPECT_EQ(LogOf(angle), "90");
  RunSeconds(0.3f);
  EXPECT_EQ(LogOf(angle), "0");  // closed
}

TEST_F(ComboBoxTest, AMenuReportsEveryPick) {
  OpenCombo(R"("style": "Menu", "maxHeight": 120, )");
  EXPECT_EQ(Eval("list.Height"), 120);
  // A menu keeps its own caption and reports the same item again, unlike the plain combo box.
  EXPECT_EQ(Pick("item1"), "select true, pick");
  EXPECT_EQ(Pick("item1"), "select true, pick");
}

}  // namespace
}  // namespace tz
