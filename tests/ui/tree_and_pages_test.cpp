/*
 * Exercises nested trees, a rotating ring of items and tabs that open pages, with item and page
 * behaviour written in Lua. Prefabs are registered as in-memory assets, and tests decide when
 * loading finishes, which lets them redraw or change the selection while something is still on its
 * way. Rows and items rename their objects after their data, so later steps find, click and
 * measure them by those names. Checks combine the order of handler calls with positions,
 * visibility and the number of objects created.
 */
#include "engine/ui/canvas/canvas_group.h"
#include "support/assets/container_test.h"
#include "ui/containers/c_base_render.h"
#include "ui/core/game_ui_agent.h"
#include "ui/core/game_ui_util.h"

namespace tz {
namespace {

using engine::Vector2;
using test::Node;

// Rows are 50 high. Each datum is a name and perhaps children; a row's object takes the name.
class TreeTest : public test::ContainerTest {
 protected:
  // Registers the row and the child tree as prefabs before opening the outer tree, since opening a
  // row loads them by name. Extra fields are put in front of others, so they must end with a
  // comma.
  void OpenTree(const std::string& fields = "", float height = 500) {
    content.Asset("UI/Test/Prefabs/Row.template.json", test::ItemNode("Row"));
    content.Asset("UI/SarnUI/Prefabs/CTree.template.json",
                  fmt::format(R"({{"components": [{{"type": "RectTransform", "pivot": [0, 1]}}, {}],
                                   "children": [{}]}})",
                              test::ContainerComponents("CTree", ""), test::kViewNode));
    OpenBox("CTree", {200, height}, fields + R"("horizontal": false, "childTreeOffset": [10, 5],)");
    // The data's own fields choose the child template and height, with Test.Row and 0 as defaults;
    // at height 0 a child tree grows to fit its rows. Datum c has an empty child list and a
    // template that is no row.
    LogOf(R"(
      Row = {}
      function Row:OnGUI(data)
        self.Render.name, self.ChildData = data[1], data[2]
        self.ChildRenderName, self.ChildRenderType = data.template or 'Test.Row', Row
        self.ChildTreeHeight = data.height or 0
      end
      box.itemRender = Row
      box:AddSelect(function(index, level, data) log(index, level, data and data[1] or 'nil') end)
      box:AddDeSelect(logs('deselect'))
      box.DataProvider = {
        {'a', {{'a0', {{'a00'}}}, {'a1'}}}, {'b', {{'b0'}}}, {'c', {}, template = 'Test.Screen'}})");
  }

  // Loading is finished before the frames run, so a child tree that the click asked for exists
  // when the layout is settled and the log is read.
  std::string Click(const char* row) {
    driver.Click(Find(row));
    FinishLoading();
    RunFrames();
    return TakeLog();
  }

  // From the top of the tree to the row's top.
  float DepthOf(const char* row) const {
    // The box starts at y 200 and y grows upward, so its top is 200 plus its height. A row's spot
    // is its centre, 25 below its top. With height 500, a first row centred at 675 gives 700 - 675
    // - 25 = 0.
    return 200 + Find<engine::RectTransform>("box").rect().height - test::Spot(Find(row)).point.y -
           25;
  }
  // Takes the tree's type from the last component of the box, so the tree must stay last there.
  // Closed trees are inactive objects, counted only on request.
  size_t ChildTrees(bool include_closed) const {
    const engine::Type& type = Find("box").components().back()->type();
    return Find("content").GetComponentsInChildren(type, include_closed).size();
  }
};

TEST_F(TreeTest, NestedRowsTakeAndGiveBackTheirRoom) {
  OpenTree();
  // Two child rows take 120 and one takes 65, and the rows below move down by that plus 10. So b
  // goes from 50 to 180 and, once a0 is open too, to 255.
  EXPECT_EQ(Click("a"), "0 1 a");
  EXPECT_EQ(DepthOf("a1"), 110);
  EXPECT_EQ(DepthOf("b"), 50 + 120 + 10);
  EXPECT_EQ(Click("a0"), "0 2 a0");
  EXPECT_EQ(DepthOf("a1"), 110 + 65 + 10);
  EXPECT_EQ(DepthOf("b"), 180 + 65 + 10);

  EXPECT_EQ(Click("a"), "deselect 0");
  EXPECT_EQ(DepthOf("b"), 50);
  EXPECT_EQ(Click("a"), "0 1 a, 0 2 a0");  // the last click below it is remembered
  EXPECT_EQ(DepthOf("b"), 255);
  // Closing keeps the child trees for reuse: reopening both levels still leaves one tree for a and
  // one for a0.
  EXPECT_EQ(ChildTrees(true), 2);
}

TEST_F(TreeTest, FoldsOthersAndFollowsAPath) {
  OpenTree(R"("autoFold": true, "autoSelectChildFirstRender": true, )");
  // Opening b selects its first child at once, without a second click.
  EXPECT_EQ(Click("b"), "1 1 b, 0 2 b0");
  // An explicit path wins over the automatic choice of the first child: a1 is selected and a0 is
  // not reported. Folding b first frees its tree, so one tree serves both rows.
  EXPECT_EQ(LogOf("box:DoSelect({0, 1})"), "deselect 1, 0 1 a, 1 2 a1");
  EXPECT_EQ(ChildTrees(true), 1);
  EXPECT_EQ(Click("c"), "deselect 0, 2 1 c");  // its template is no row
  // An index past the data is no error. It is still reported, with no datum, after the old row is
  // deselected.
  EXPECT_EQ(LogOf("log(box:HasChildTreeShow())  box:DoSelect({7})  box.SelectIndex = 9"),
            "false, deselect 2, 9 1 nil");
}

TEST_F(TreeTest, ARowOpensOnlyOnce) {
  OpenTree();
  // The second call arrives before the first one's child tree exists. Opening twice would leave
  // two trees under one row and push b down too far.
  RunLua("box:DoSelect({0})  box:DoSelect({0})");  // while it loads
  FinishLoading();
  // Nothing took the log after the two earlier calls, so the text begins with their entries.
  EXPECT_EQ(LogOf("box:DoSelect({0, 1})"), "0 1 a, deselect 0, 0 1 a, 1 2 a1");
  EXPECT_EQ(ChildTrees(true), 1);
  EXPECT_EQ(DepthOf("b"), 180);

  // A redraw closes the open child and returns its room, so b is back directly below a.
  LogOf("box:DataChanged()");
  EXPECT_EQ(ChildTrees(false), 0);
  EXPECT_EQ(DepthOf("b"), 50);
}

TEST_F(TreeTest, ARedrawCancelsARowThatIsStillLoading) {
  OpenTree();
  // The load finishes after the redraw has closed the row. Its result must be discarded, or a tree
  // would open under a row that no longer asks for it.
  RunLua("box:DoSelect({0})  box:DataChanged(true)");
  FinishLoading();
  EXPECT_EQ(ChildTrees(false), 0);
  EXPECT_EQ(DepthOf("b"), 50);
}

TEST_F(TreeTest, RowsComeAsItScrollsOrJumps) {
  OpenTree(R"("movementType": "Unrestricted", )", 210);
  LogOf(R"(
    data = {}
    for i = 0, 99 do data[i + 1] = {'r' .. i, {{'child'}, {'x'}, {'y'}, {'z'}}} end
    box.DataProvider = data)");
  // A view 210 high can touch at most six rows of 50, for example when scrolled by 45, so 100 data
  // need six row objects.
  EXPECT_EQ(Eval("box.NumberChildren"), 6);
  Click("r0");

  // A child that fits its rows leaves drags and the wheel to its parent.
  driver.Drag(Find("child"), test::Spot(Find("child")).point + Vector2(0, 100));
  driver.Wheel(Find("z"), {0, -1});
  // The drag moved the outer content by 100 and the wheel added the rest, though both began over
  // child rows.
  EXPECT_EQ(PositionOf("content").y, 120);

  // The open r0 adds 240 to the rows below, so row 40 starts at 240 + 40 * 50 = 2240. The jump
  // must count that room even when r0 itself is out of view.
  LogOf("box:ScrollTo(Engine.Vector2(0, 240 + 40 * 50))");
  EXPECT_EQ(DepthOf("r40"), 0);
  // Jumping back puts r20 at the top, so r21 lies one row below.
  LogOf("box:ScrollTo(Engine.Vector2(0, 240 + 20 * 50))");
  EXPECT_EQ(DepthOf("r21"), 50);
}

TEST_F(TreeTest, AChildOfFixedHeightScrollsByItself) {
  OpenTree();
  LogOf(R"(
    children = {}
    for i = 0, 19 do children[i + 1] = {'c' .. i} end
    box.DataProvider = {{'a', children, height = 120}, {'b', {{'b0'}}}})");
  Click("a");
  EXPECT_EQ(DepthOf("b"), 50 + 120 + 10);
  for (int turn = 0; turn < 4; ++turn) {
    driver.Wheel({260, 640}, {0, -1});  // never over a gap between rows
    RunFrames();
  }
  EXPECT_EQ(DepthOf("a"), 0);
  // Four turns scroll the child by 160 while the outer tree stays put. Child rows start at 55 and
  // are 55 apart, so c4 goes from 275 to 115.
  EXPECT_EQ(DepthOf("c4"), 55 + 4 * 55 - 160);

  // The same tree then serves a row that fits its children.
  Click("a");
  Click("b");
  // The reused tree must lose its fixed height and its scroll offset. Row b ends at 100, and b0
  // follows 5 lower, at 105.
  EXPECT_EQ(ChildTrees(true), 1);
  EXPECT_EQ(DepthOf("b0"), 105);
}

TEST_F(TreeTest, APathIsNotFollowedIntoATreeThatTheRowDidNotOpen) {
  OpenTree(R"("autoSelectChildFirstRender": true, )");
  // Each row now claims the outer tree as its own open child. Following that would select in the
  // same tree again from within the selection, so one entry is expected.
  LogOf(R"(
    function Row:OnGUI() self.ChildTree, self.IsShowChildTree = box, true end
    box:DataChanged())");
  EXPECT_EQ(LogOf("box:DoSelect({0})"), "0 1 a");
}

// Its row may show another datum after the redraw, so the row stays closed.
TEST_F(TreeTest, ASelectHandlerThatRedrawsLeavesTheClickedRowClosed) {
  OpenTree();
  // The new handler replaces the one from OpenTree, which is why the log holds just the index.
  LogOf(R"(
    box:AddSelect(function(index) log(index)  box:DataChanged(true) end)
    box.DataProvider = {{'a', {{'a0'}}}, {'b', {{'b0'}}}})");
  EXPECT_EQ(Click("a"), "0");
  EXPECT_EQ(ChildTrees(false), 0);
  EXPECT_EQ(DepthOf("b"), 50);
}

class HoopTest : public test::ContainerTest {
 protected:
  void OpenHoop(const std::string& fields = "") {
    // The hoop serves as its own content, and extra fields must end with a comma because the
    // content field follows them.
    Open({test::ItemNode("item"), Node("hoop", {200, 200, 400, 300},
                                       R"({"type": "CSprite"}, {"type": "CHoop", )" + fields +
                                           R"("content": ".", "itemRenderTemplate": "../item"})")});
    LogOf(R"(
      hoop.itemType = {OnGUI = function(self, data) self.Render.name = data end}
      hoop:AddOnCenter(logs('center'))
      hoop:AddSelect(logs('select'))
      hoop.DataProvider = {'north', 'east', 'south', 'west'})");
  }
  // Asks through Lua and leaves the item in the global named object, replacing what was there.
  float AlphaOf(const char* item) {
    SetGlobal("object", Find(item));
    return Eval("GameUIUtil.GetGroupAlpha(object)").As<float>();
  }
};

TEST_F(HoopTest, TurnsAnItemToTheFront) {
  OpenHoop();
  // The first datum starts in front, lowest on the ring, with east to the right; south, at the
  // back, is faded to half.
  EXPECT_NEAR(PositionOf("north").y, -50, 0.01);
  EXPECT_NEAR(PositionOf("east").x, 100, 0.01);
  EXPECT_NEAR(AlphaOf("south"), 0.5, 0.001);

  EXPECT_EQ(LogOf("hoop:GotoIndex(2)"), "center south");
  EXPECT_NEAR(AlphaOf("south"), 0.5, 0.001);  // full scale leaves the group alpha as it was
  // The front item is the last of the four siblings, so it is drawn over the others.
  EXPECT_EQ(Find("south").transform().sibling_index(), 3);

  driver.Click(Find("west"));
  // A click reports the selection at once, but the centre is reported when the turn ends. GotoNext
  // is dropped, not queued, so west still arrives.
  EXPECT_EQ(LogOf("hoop:GotoNext()", 40), "select west");  // ignored while it turns
  EXPECT_EQ(LogOf("", 10), "center west");

  // Dragging right turns the ring from west back to south, and GotoLast then turns it to west
  // again.
  driver.Drag({400, 300}, {480, 300}, 4);
  EXPECT_EQ(LogOf("", 50), "center south");
  EXPECT_EQ(LogOf("hoop:GotoLast()", 45), "center west");
  ExpectLuaError("hoop:GotoIndex(4)", "no item 4");
}

TEST_F(HoopTest, AFlatRingHidesItsBackAndAnEmptyOneDoesNothing) {
  OpenHoop(R"("is3D": false, )");
  EXPECT_FALSE(Shows("south"));
  EXPECT_TRUE(Shows("east"));
  EXPECT_EQ(PositionOf("north").y, 0);

  // Without data, GotoIndex returns quietly instead of raising the error that a filled ring gives
  // for an index it lacks.
  RunLua("hoop.DataProvider = nil  hoop:GotoIndex(1)  hoop:GotoNext()");
  driver.Drag({400, 350}, {480, 350});
  EXPECT_EQ(LogOf("", 60), "");
  EXPECT_NEAR(PositionOf("north").x, 0, 0.01);
}

TEST_F(HoopTest, ARingThatKeepsItsItemsWholeLeavesTheirAlphaAlone) {
  OpenHoop(R"("minScale": 1, )");
  for (const char* item : {"north", "east", "south", "west"}) {
    EXPECT_FALSE(Find(item).GetComponent<engine::CanvasGroup>()) << item;
  }
  // With a minimum scale of 1 nothing shrinks or fades, so the ring adds no canvas group and must
  // not overwrite an alpha set from outside.
  GameUIUtil::SetGroupAlpha(Find("west"), 0.3f);
  EXPECT_EQ(LogOf("hoop:GotoIndex(3)"), "center west");
  EXPECT_NEAR(AlphaOf("west"), 0.3, 0.001);
  EXPECT_EQ(Find("west").transform().local_scale(), engine::Vector3(1, 1, 1));
}

TEST_F(HoopTest, DataThatIsSetWhileAnItemIsMadeStands) {
  OpenHoop();
  // The inner assignment happens while the outer one is still making items. The outer one has to
  // stop: two items stay active, and index 4, valid among the five letters, is refused.
  LogOf(R"(
    hoop.itemType = {InitUI = function() hoop.DataProvider = {'up', 'down'} end}
    hoop.DataProvider = {'a', 'b', 'c', 'd', 'e'})");
  EXPECT_EQ(Find("hoop").GetComponentsInChildren<CBaseRender>(false).size(), 2);
  ExpectLuaError("hoop:GotoIndex(4)", "no item 4");
}

TEST_F(HoopTest, NewDataFromTheSelectHandlerLeavesTheRingStill) {
  OpenHoop();
  // The click would normally start a turn to west, which the handler has just replaced. No centre
  // is reported, and the new first item stands in front.
  RunLua("hoop:AddSelect(function() hoop.DataProvider = {'up', 'down'} end)");
  driver.Click(Find("west"));
  EXPECT_EQ(LogOf("", 60), "");
  EXPECT_NEAR(PositionOf("up").y, -50, 0.01);
}

class NavigationTest : public test::ContainerTest {
 protected:
  // Three tabs, of which the last has no page.
  void OpenTabs(const std::string& fields = "") {
    const std::string one = "UI/Test/Prefabs/One.template.json";
    const std::string two = "UI/Test/Prefabs/Two.template.json";
    content.Asset(one, Node("One", {}));
    content.Asset(two, Node("Two", {}));
    // The fields are a format text whose two placeholders receive the page paths; it is known only
    // at run time, hence the runtime wrapper.
    const std::string lists = fields.empty() ? "" : fmt::format(fmt::runtime(fields), one, two);
    Open({Node("tab", {0, 0, 100, 40}, R"({"type": "CSprite"}, {"type": "CTabBar"})"),
          Node("bar", {200, 600, 600, 40}, R"({"type": "CTabGroup", "toggleRender": "../tab"})"),
          Node("shield", {}, R"({"type": "Canvas", "overrideSorting": true})",
               {Node("Txt", {}, R"({"type": "CLabel"})")}),
          Node("tabs", {200, 0, 600, 500},
               R"({"type": "CTabNavigation", "tabBars": "../bar", )" + lists +
                   R"("shieldMaskTemplate": "../shield"})")});
    // A page reports the first three letters of its object's name, so One(Clone) logs as One. The
    // third view has no page.
    RunLua(R"(
      Page = {}
      function Page:InitUI() self.title = self.MyObj.name:sub(1, 3)  log('init', self.title) end
      function Page:OnGUI(data) log(self.title, data) end
      function Page:OnDestroy() log('end') end
      for i = 0, 2 do bar:Add() end
      tabs:AddView(Page, 'Test.One')
      tabs:AddView(BaseView(Page), 'Test.Two')
      tabs:AddView(BaseView())
      tabs:AddPreSelect(logs('pre'))
      tabs:AddSelect(logs('select')))");
    RunFrames();
  }
};

TEST_F(NavigationTest, APageThatArrivesAfterItsTabWasLeftStaysHidden) {
  OpenTabs();
  // The data is set before the page exists and the tab is left before loading ends. The page still
  // starts and receives its data, but stays hidden; the second selection is silent.
  RunLua("tabs:SetData(0, 'gold')  tabs.SelectIndex = 0  tabs:SetSelect(2, true, true)");
  FinishLoading();
  EXPECT_EQ(TakeLog(), "pre 0, select 0, init One, One gold");
  EXPECT_FALSE(Shows("One(Clone)"));

  driver.Click(Find("tab0"));
  EXPECT_EQ(TakeLog(), "pre 0, select 0");
  EXPECT_TRUE(Shows("One(Clone)"));
  EXPECT_EQ(LogOf("tabs:GetView(0).Script:SetData('iron')  tabs:SetVisible(0, false)"), "One iron");
  EXPECT_FALSE(Shows("One(Clone)"));
  // Both views that hold a Page script are ended, although only One was ever initialized.
  EXPECT_EQ(LogOf("Engine.Object.Destroy(tabs)"), "end, end");
}

TEST_F(NavigationTest, ShieldsAndTheHostKeepAPageClosed) {
  OpenTabs(R"("mode": "Directly", "templateList": ["{}", "{}"], )");
  // A shielded tab is selected and reported, but its page is not made.
  EXPECT_EQ(LogOf("tabs:ShieldTab(1, true)  tabs.SelectIndex = 1"), "pre 1, select 1");
  SetGlobal("mask", Find("shield(Clone)"));
  EXPECT_EQ(LogOf("log(mask.activeSelf, mask:GetComponent('Canvas').sortingOrder)"), "true 501");
  // Lifting the shield selects the tab again. In this mode the page needs no separate load, so
  // init comes before select.
  EXPECT_EQ(LogOf("tabs:ShieldTab(1, false)  log(mask.activeSelf)"),
            "pre 1, init Two, select 1, false");

  // The host's check can refuse a page by its key. The tab change itself still goes through and
  // hides the previous page.
  GameUIAgent::SetCheckOpenFun(
      [](const std::string& key, CTabNavigation*) { return key != "vip"; });
  EXPECT_EQ(LogOf("tabs:GetView(0).LuaViewName = 'vip'  tabs.SelectIndex = 0"), "pre 0, select 0");
  EXPECT_FALSE(Shows("Two(Clone)"));
  EXPECT_EQ(LogOf("tabs.SelectIndex = 2  log(tabs:GetView(2).MyObj == nil)"),
            "pre 2, select 2, true");
}

// A script may load a page itself and hand the view a record that it fills.
TEST_F(NavigationTest, AScriptHandsAViewARecordOfItsOwn) {
  OpenTabs();
  // A record without functions ends the loading state and gives no page. The parent is set
  // beforehand because the view attaches the new instance to it. The release count of 1 comes from
  // the script's own call, so the view has not released the item by then.
  EXPECT_EQ(LogOf(R"(
    local view = BaseView(Page)
    view.ParentTransfrom = tabs.transform
    local empty = ItemVo()
    log(empty.resName == '', empty.getObject == nil, empty.getInstance == nil)
    view:LoadComplete(empty)
    log(view.MyObj == nil, view.IsLoadingTemplate)

    local item, released = ItemVo(), 0
    item.resName = 'Own.Page'
    item.getObject = function() return nil end
    item.getInstance = function() return Engine.GameObject('Own(Clone)') end
    item.onRelease = function() released = released + 1 end
    view:LoadComplete(item)
    item.onRelease()
    log(item.resName, view.MyObj.transform.parent == tabs.transform, released))"),
            "true true true, true false, init Own, Own.Page true 1");
  ExpectLuaError("ItemVo().getObject = 5", "getObject");
  // Assigning a non-function fails immediately, but a function with a wrong result is noticed only
  // when the view calls it.
  ExpectLuaError(
      "local item = ItemVo()  item.getInstance = function() return 'page' end "
      "BaseView():LoadComplete(item)",
      "BaseView.LoadComplete: expected Engine.Object, got string");
}

}  // namespace
}  // namespace tz
