/*
 * Builds interface controls from Lua on the fixture's canvas, then works them with the input
 * driver or calls their methods from script. SetUp publishes the canvas and a `Make` helper as
 * globals, which the test bodies rely on. The last test is a stress run over the fields that the
 * component types list.
 */
#include "engine/object/type.h"
#include "support/engine/canvas_test.h"
#include "support/script/script_test.h"

namespace engine {
namespace {

class UiBindings : public test::CanvasTest, public test::Scripting {
 protected:
  void SetUp() override {
    SetGlobal("canvas", canvas);
    // Make returns the component added last, so callers name the control they want at the end,
    // after the Image it sits on. With no types it returns nil.
    RunLua(R"(
      function Make(name, x, y, ...)
        local object = Engine.GameObject(name)
        local rect = object:AddComponent(Engine.RectTransform)
        rect:SetParent(canvas.transform, false)
        rect.anchoredPosition = Engine.Vector2(x, y)
        local last
        for _, type in ipairs({...}) do last = object:AddComponent(type) end
        return last
      end)");
  }
};

TEST_F(UiBindings, AScriptBuildsAScreenAndHearsItsControls) {
  // The button destroys its own object while its click is still being delivered. The label lies
  // over the field, so it gives up raycasts to let the click reach the field.
  RunLua(R"(
    log = {}
    local button = Make("button", 0, 0, "Image", "Button")
    button.onClick:Add(function()
      log[#log + 1] = Engine.EventSystem.selected.name
      Engine.Object.DestroyImmediate(button.gameObject)
    end)
    local field = Make("field", 200, 0, "Image", "InputField")
    field.textComponent = Make("label", 200, 0, "Text")
    field.textComponent.raycastTarget = false
    field.onEndEdit:Add(function(text) log[#log + 1] = text end)
    local slider = Make("slider", -200, 0, "Image", "Slider")
    slider.maxValue = 8
    slider.onValueChanged:Add(function(value) log[#log + 1] = value end))");
  driver.Click(GameObject::Find("button"));
  driver.Click(GameObject::Find("field"));
  driver.Type("你好");
  // This click also takes the selection from the field, whose onEndEdit logs the text before the
  // slider's value. The middle of a range from 0 to 8 is 4, a float in Lua, hence "4.0".
  driver.Click(GameObject::Find("slider"));
  EXPECT_EQ(Eval("table.concat(log, ' ')"), "button 你好 4.0");
}

TEST_F(UiBindings, RectanglesTextsAndCanvasesAnswerScripts) {
  // Two characters at size 20 are 40 wide. Widened to 60 about its centre at 667, the label has
  // its left edge at 637, and screen x 670 is 3 in its own space. The nested canvas reports its
  // parent's order of 3 until overrideSorting is on, and then the 7 it was given earlier.
  RunLua(R"(
    local label = Make("label", 0, 0, "Text", "Outline"):GetComponent(Engine.Text)
    label.text, label.fontSize = "中文", 20
    assert(label.preferredWidth == 40)
    label.rectTransform:SetSizeWithCurrentAnchors(Engine.Axis.Horizontal, 60)
    assert(label.rectTransform:GetWorldCorners()[0].x == 667 - 30)
    assert(Engine.EventSystem.Raycast(Engine.Vector2(667, 375)) == label.gameObject)
    local point = Engine.RectGeometry.ScreenPointToLocal(label.transform, Engine.Vector2(670, 375), nil)
    assert(point.x == 3)
    assert(label:GetComponent("Outline"):ModifyMesh(label.mesh).vertexCount == 12 * 25)

    local nested = label.gameObject:AddComponent(Engine.Canvas)
    canvas.sortingOrder, nested.sortingOrder = 3, 7
    assert(nested.sortingOrder == 3)
    nested.overrideSorting, nested.sortingLayerName = true, "Top"
    assert(nested.sortingOrder == 7 and nested.sortingLayerID == 1))");
  ExpectLuaError("canvas.sortingLayerName = 'Nowhere'", "no sorting layer \"Nowhere\"");
}

TEST_F(UiBindings, AScriptForwardsADragToAScrollView) {
  // OnBeginDrag must come first, as it fixes the point that OnDrag measures from. Unrestricted
  // movement lets the content follow the full 30.
  RunLua(R"(
    local view = Make("view", 0, 0, "ScrollView")
    view.content = Make("content", 0, 0, "Image").rectTransform
    view.movementType = Engine.MovementType.Unrestricted
    local event = Engine.PointerEvent()
    view:OnBeginDrag(event)
    event.position = Engine.Vector2(0, 30)
    view:OnDrag(event)
    assert(view.content.anchoredPosition.y == 30))");
}

// Each field of each component takes every value of its kind in turn, and keeps the last one.
TEST_F(UiBindings, NoFieldValueBreaksAComponent) {
  // Most values are of the wrong kind for a given field, so each assignment has its own pcall and
  // a refusal doesn't stop the rest. The text pairs a huge size tag with a byte that is not valid
  // UTF-8.
  RunLua(R"(
    parts = {}
    for _, name in ipairs({"Image", "RawImage", "Text", "Outline", "Mask", "Canvas", "CanvasScaler",
                           "CanvasGroup", "Toggle", "Slider", "Scrollbar", "ScrollView",
                           "InputField", "LayoutGroup", "LayoutElement", "ContentSizeFitter"}) do
      parts[#parts + 1] = Make(name, 0, 0, "Text", name)
    end
    parts[#parts + 1] = parts[1].rectTransform
    parts[#parts + 1] = canvas.gameObject:AddComponent("CanvasScaler")
    parts[#parts + 1] = canvas.gameObject:AddComponent("LayoutGroup")
    function Abuse(part, field, number)
      for _, value in ipairs({"<size=9999>中\xff</size>", number, Engine.Vector2(number, number),
                              Engine.Vector4(number, number, 1, 1), Engine.Color(number, 0, 0, number),
                              part.transform, part:GetComponent("Text")}) do
        pcall(function() part[field] = value end)
      end
    end)");
  const int count = Eval("#parts").As<int>();
  // These are pasted into the chunk as Lua source: NaN, a value beyond any integer type, negative
  // infinity, zero and the ends of the 32-bit range. Nothing is reset between rounds, so odd
  // values pile up across the parts.
  for (const char* const number : {"0/0", "1e30", "-math.huge", "0", "2147483647", "-2147483648"}) {
    for (int i = 1; i <= count; ++i) {
      const std::string part = "parts[" + std::to_string(i) + "]";
      const Component& component = *Eval(part).As<Handle<Component>>();
      // The type's own list drives the loop, so a field added to a component is tried with no
      // change here.
      for (const Field& field : component.type().fields()) {
        RunLua("Abuse(" + part + ", '" + std::string(field.name) + "', " + number + ")");
      }
      // Input makes the component work with what it now holds. Nothing is expected of the result;
      // getting through is the test.
      driver.Drag(component, {700, 400}, 1);
      driver.Type("1");
    }
  }
}

}  // namespace
}  // namespace engine
