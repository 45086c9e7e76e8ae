/*
 * Tests how pointer events, selection and drags reach their handlers, and checks the shared
 * helpers for alpha, canvases, clicks, materials and strings. Lua handlers log what they receive,
 * and simulated presses and moves produce the events. Drags also pass through one shared drag
 * state, whose data a drop handler receives, so the drag tests check that it is cleared when a
 * drag ends or is cut short. Positions are in screen units with y growing upward.
 */
#include "engine/ui/graphics/graphic.h"
#include "support/assets/widget_test.h"
#include "ui/core/c_drag.h"
#include "ui/core/drag_manager.h"
#include "ui/core/game_ui_util.h"
#include "ui/core/math_util.h"
#include "ui/core/string_util.h"
#include "ui/core/ui_root.h"

namespace tz {
namespace {

using engine::Vector2;
using test::Node;

// A complete component, so further ones are appended with a leading comma.
const std::string kSprite = R"({"type": "CSprite"})";

using WidgetEventsTest = test::WidgetTest;

TEST_F(WidgetEventsTest, TheFacadeAddsOneComponentAndKeepsOneHandler) {
  Open({Node("area", {100, 100, 100, 100}, kSprite)});
  RunLua(R"(
    local object = area.gameObject
    local button = UIEventListener.AddClick(object, logs('first'))
    assert(UIEventListener.AddClick(object, logs('second')) == button)
    UIEventListener.AddEnter(object, logs('enter'))
    UIEventListener.AddExit(object, function(event) UIEventListener.Print('exit', object, event) end))");
  driver.Click(Find("area"));
  driver.MoveTo({0, 0});
  EXPECT_EQ(TakeLog(), "enter, second");
  // Print writes to the engine's log, which is why the exit is missing from the text above.
  ExpectLogged("[exit]area##");
}

TEST_F(WidgetEventsTest, ABoxColliderSwallowsDragsUntilItsGroupFadesOut) {
  Open({Node(
      "list", {0, 0, 400, 400}, kSprite + R"(, {"type": "CDrag", "mode": "None"})",
      {Node("box", {0, 0, 200, 200}, R"({"type": "CBoxCollider", "showWhiteSource": false})")})});
  RunLua("list:AddBeginDrag(logs('list'))  box:AddMouseDown(logs('box'))");
  // The box draws nothing, yet it still has to catch the pointer.
  EXPECT_TRUE(Find<engine::Graphic>("box").mesh().vertices().empty());
  // The drag starts inside the box. Only the alpha of 0 lets it through to the list; 0.01 still
  // blocks it.
  for (const auto& [alpha, expected] : {std::pair(1.0f, "box"), {0, "list"}, {0.01f, "box"}}) {
    GameUIUtil::SetGroupAlpha(Find("box"), alpha);
    RunFrames();
    driver.Drag({50, 50}, {150, 150});
    EXPECT_EQ(TakeLog(), expected) << alpha;
  }
}

TEST_F(WidgetEventsTest, APressOnAChildGivesTheSelectionBack) {
  Open({Node("menu", {100, 100, 200, 200}, kSprite + R"(, {"type": "CSelect"})",
             {Node("entry", {0, 0, 50, 50}, kSprite + R"(, {"type": "CButton"})")})});
  RunLua("menu:AddSelect(log)  GameUIUtil.SetSelectedSceneObject(menu.gameObject)");
  driver.Click(Find("entry"));
  // The first entry comes from the direct selection, the second from the press on the child. No
  // false in between means the menu does not report a loss.
  EXPECT_EQ(TakeLog(), "true, true");
  driver.Click({600, 600});
  EXPECT_EQ(TakeLog(), "false");
}

class DragTest : public test::WidgetTest {
 protected:
  // The item's centre starts at (150, 150), the slot's at (550, 150).
  void OpenDrag(const std::string& fields) {
    Open({Node("bound", {0, 0, 400, 300}), Node("slot", {500, 100, 100, 100}, kSprite),
          Node("item", {100, 100, 100, 100}, kSprite + R"(, {"type": "CDrag", )" + fields + "}")});
    // The drop handler compares by identity, so it logs true only if the very table set as Data
    // arrives.
    RunLua(R"(
      local sword = {name = 'sword'}
      item.Data = sword
      item:AddInitDrag(logs('init'))
      item:AddBeginDrag(logs('begin'))
      item:AddEndDrag(logs('end'))
      UIEventListener.AddDrop(slot.gameObject, function(data) log('drop', data == sword) end))");
  }

  Vector2 CenterOf(const char* name) const { return Find(name).transform().position(); }
  // A clone is looked for directly under the root, not beside the item.
  bool HasClone() const { return static_cast<bool>(root.transform().Find("item(Clone)")); }
};

TEST_F(DragTest, AnEntityKeepsTheGrabbedPointUnderThePointerAndIsDropped) {
  OpenDrag(R"("mode": "Entity")");
  // The grab is 30 left of the centre and 20 below it, so releasing at (540, 160) leaves the
  // centre at (570, 180). The item then lies under the pointer itself and must not keep the drop
  // from reaching the slot.
  driver.Drag({120, 130}, {540, 160});
  EXPECT_EQ(TakeLog(), "init, begin, drop true, end");
  EXPECT_EQ(CenterOf("item"), Vector2(570, 180));
  EXPECT_FALSE(DragManager::IsDraging());

  RunLua("item.dragAble = false");
  driver.Drag({570, 180}, {100, 100});
  EXPECT_EQ(TakeLog(), "");
  RunLua("item.dragAble = true  item.dragOnCenter = true");
  // With dragOnCenter the press alone moves the centre to the pointer, before any drag.
  driver.Press({540, 160});
  EXPECT_EQ(CenterOf("item"), Vector2(540, 160));
}

TEST_F(DragTest, StaysInsideItsBound) {
  OpenDrag(R"("boundTransform": "../bound")");
  driver.Drag({150, 150}, {900, 10});
  // The whole item stays inside, not just its centre: half of its size is 50, so x stops at 400 -
  // 50 = 350 and y at 0 + 50 = 50.
  EXPECT_EQ(CenterOf("item"), Vector2(350, 50));
}

TEST_F(DragTest, ACloneMovesInPlaceOfTheTarget) {
  OpenDrag(R"("mode": "Clone", "target": ".", "dragOnCenter": true)");
  driver.Press(Find("item"));
  driver.DragTo(Find("slot"));
  EXPECT_EQ(CenterOf("item(Clone)"), Vector2(550, 150));
  driver.Release();
  EXPECT_EQ(TakeLog(), "init, begin, drop true, end");
  // The item keeps its place throughout, and the clone is gone after the release.
  EXPECT_EQ(CenterOf("item"), Vector2(150, 150));
  EXPECT_FALSE(HasClone());
}

TEST_F(DragTest, ACloneDragWithoutATargetOnlyRunsItsHandlers) {
  OpenDrag(R"("mode": "Clone")");
  driver.Drag(Find("item"), Find("slot"));
  ExpectLogged("there is no target to clone!");
  // The handlers still run in order, but no drag data is offered, so the slot sees no drop.
  EXPECT_EQ(TakeLog(), "init, begin, end");
}

TEST_F(DragTest, AnInterruptedDragLeavesNothingBehind) {
  OpenDrag(R"("target": ".")");
  // Destroying the item must stay last, because each round first sets fields on it.
  for (const char* interruption :
       {"item.dragAble = false", "UIEventListener.ChangeDragMode(item.gameObject, 0)",
        "item.enabled = false", "Engine.Object.DestroyImmediate(item)"}) {
    SCOPED_TRACE(interruption);
    // Undoes the previous interruption, which may have disabled the item or changed its mode.
    RunLua("item.mode = DragMode.Clone  item.dragAble = true  item.enabled = true");
    driver.Press(Find("item"));
    driver.DragBy({0, 200});
    ASSERT_TRUE(HasClone() && DragManager::IsDraging());
    RunLua(interruption);
    driver.Release();
    // The release comes after the interruption and must find nothing left to finish: no clone, no
    // active drag and no data.
    EXPECT_FALSE(HasClone() || DragManager::IsDraging() || DragManager::drag_data());
  }
}

TEST_F(DragTest, ASecondSourceNeitherTakesOverNorEndsADrag) {
  OpenDrag(R"("mode": "Entity")");
  // The first source already holds the drag, so the slot receives its data, logged as false. The
  // item's end must leave that data in place.
  DragManager::StartDrag(Find("bound"), "first");
  driver.Drag(Find("item"), Find("slot"));
  EXPECT_EQ(TakeLog(), "init, begin, drop false, end");
  EXPECT_EQ(DragManager::drag_data(), "first");
}

using GameUIUtilTest = test::WidgetTest;

TEST_F(GameUIUtilTest, GroupAlphasMultiplyAndANewFadeEndsTheOld) {
  Open({Node(
      "top", {}, R"({"type": "CanvasGroup", "alpha": 0})",
      {Node("middle", {}, R"({"type": "CanvasGroup", "alpha": 0.5, "ignoreParentGroups": true})",
            {Node("leaf", {})})})});
  // The second fade replaces the first, whose callback is dropped. The leaf ends at 0.5 under a
  // middle group of 0.5, giving 0.25; top's 0 is not counted because middle ignores its parents.
  RunLua(R"(
    GameUIUtil.SetGroupAlphaInTime(leaf.gameObject, 0, 0.1, Engine.Ease.Linear, logs('first'))
    GameUIUtil.SetGroupAlphaInTime(leaf.gameObject, 0.5, 0.2, Engine.Ease.Linear, function()
      log(GameUIUtil.GetGroupAlpha(leaf.gameObject))
    end))");
  RunSeconds(0.3f);
  EXPECT_EQ(TakeLog(), "0.25");
}

TEST_F(GameUIUtilTest, AddCanvasMovesOnlyADetachedTreeUnderTheRoot) {
  Open({Node("inner", {10, 10, 10, 10})});
  engine::GameObject& top = engine::GameObject::Create("top");
  top.transform().set_local_scale({2, 2, 2});
  engine::GameObject& leaf = GameUIUtil::CreateSceneObject(top, "leaf").game_object();

  // The canvas goes on the leaf, but the topmost object of its detached tree is moved under the
  // root, with its scale reset to 1.
  EXPECT_EQ(GameUIUtil::AddCanvas(leaf, 7, 0).sorting_order(), 7);
  EXPECT_EQ(top.transform().parent(), &root.transform());
  EXPECT_EQ(top.transform().local_scale(), engine::Vector3(1));
  // The root itself and a node already below it must not be moved. The anchor (1, 0) is the lower
  // right corner: 10 + 10 = 20 across and 10 up.
  GameUIUtil::AddCanvas(root.game_object(), 0, 0);
  GameUIUtil::AddCanvas(Find("inner"), 1, 0);
  EXPECT_TRUE(test::Near(MathUtil::GetWorldByAnchor(Find<engine::RectTransform>("inner"), {1, 0}),
                         {20, 10, 0}));
}

TEST_F(GameUIUtilTest, ClicksActiveDescendantsInOrderAndSwapsThem) {
  const std::string button = R"({"type": "CButton"})";
  Open(
      {Node("row", {}, {}, {Node("a", {}, button), Node("b", {}, button), Node("c", {}, button)})});
  // The first swap gives the order c, b, a. The second restores a, b, c, but b is inactive by then
  // and gets no click. A nil object is ignored.
  RunLua(R"(
    for _, button in ipairs{a, b, c} do button:AddClick(logs(button.name)) end
    GameUIUtil.SwapChildIndex(a.gameObject, c.gameObject)
    GameUIUtil.ApplayClickEvent(row.gameObject)
    GameUIUtil.ApplayClickEvent(nil)
    b.gameObject:SetActive(false)
    GameUIUtil.SwapChildIndex(a.gameObject, c.gameObject)
    GameUIUtil.ApplayClickEvent(row.gameObject))");
  EXPECT_EQ(TakeLog(), "c, b, a, a, c");
}

TEST_F(GameUIUtilTest, MaterialsThatNothingUsesDoNotPileUp) {
  Open({Node("picture", {}, kSprite), Node("kept", {}, R"({"type": "CSprite", "Gray": true})")});
  // Each call may make a new material, so replaced ones have to be freed, while those still in use
  // must survive.
  RunLua(R"(
    for _ = 1, 200 do GameUIUtil.SetShader(picture.gameObject, 'UI/Particles/Additive', false) end
    assert(picture.material and kept.material))");
  EXPECT_LT(engine::AllObjects(engine::Material::StaticType()).size(), 20u);
  ExpectLuaError("GameUIUtil.SetShader(picture.gameObject, 'Nope', true)", "no shader \"Nope\"");
}

TEST_F(GameUIUtilTest, ASecondRootRemovesItself) {
  engine::GameObject& second = engine::GameObject::Create("second");
  second.AddComponent<UIRoot>();
  RunFrames();
  ExpectLogged("Only one UIRoot in the scene");
  // The newcomer removes its component, and the first root stays registered.
  EXPECT_FALSE(second.GetComponent<UIRoot>());
  EXPECT_EQ(UIRoot::root(), &root.game_object());
  EXPECT_EQ(UIRoot::width(), 1334);
}

// Each of these Chinese characters is one unit and the emoji two, so the second text has 6 units
// and fits a limit of 6. A limit of 5 would cut the emoji in half, so it is dropped whole.
TEST(StringUtilTest, CountsUtf16Units) {
  EXPECT_EQ(StringUtil::ChangeToLimitStr("一二三四五六", 4, "..."), "一二三四...");
  EXPECT_EQ(StringUtil::ChangeToLimitStr("一二三四😀", 6, "..."), "一二三四😀");
  EXPECT_EQ(StringUtil::ChangeToLimitStr("一二三四😀", 5, "..."), "一二三四...");
  EXPECT_EQ(StringUtil::BR("a\\nb\\n"), "a\nb\n");
}

}  // namespace
}  // namespace tz
