#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "host/lua_manager.h"
#include "launcher/shell.h"
#include "support/engine/engine_test.h"
#include "support/pack/content.h"

namespace tz {
namespace {

// Answers, for the battle's interface in the window as it now is, a line for each part that leaves
// the window or overlaps another, and one for a help text that does not fit its box.
constexpr std::string_view kLooker = R"(
  local Stages = require("Common.Stages")
  Go = Stages.Go
  function Stage() return Stages.name end

  local PARTS = {"Status", "Leave", "Help", "Move", "Skill"}

  local function ScreenBox(transform, camera)
    local corners = transform:GetWorldCorners()
    local low = Engine.RectGeometry.WorldToScreenPoint(corners[0], camera)
    local high = Engine.RectGeometry.WorldToScreenPoint(corners[2], camera)
    return {low = low, high = high}
  end

  function Faults()
    local root = Engine.GameObject.Find("UIRoot").transform
    local camera = root:Find("UICamera"):GetComponent("Camera")
    local width, height, faults = Engine.Screen.width, Engine.Screen.height, {}
    local boxes = {}
    for i, name in ipairs(PARTS) do
      local box = ScreenBox(root:Find("Hud/" .. name), camera)
      boxes[i] = box
      if box.low.x < -0.5 or box.low.y < -0.5 or box.high.x > width + 0.5
          or box.high.y > height + 0.5 then
        faults[#faults + 1] = name .. " leaves the window"
      end
      for j = 1, i - 1 do
        local other = boxes[j]
        if box.low.x < other.high.x and other.low.x < box.high.x and box.low.y < other.high.y
            and other.low.y < box.high.y then
          faults[#faults + 1] = name .. " overlaps " .. PARTS[j]
        end
      end
    end
    local help = root:Find("Hud/Help"):GetComponent("CLabel")
    if help.preferredHeight > help.transform.rect.height then faults[#faults + 1] = "the help is cut" end
    return table.concat(faults, "; ")
  end)";

class SampleLayoutTest : public test::EngineTest {
 protected:
  static script::Value Call(const char* function, const char* argument = "") {
    return LuaManager::Instance().GetFunction(function).Call(argument);
  }
};

// The window may have any size: the canvas keeps its height, so a narrow window is few units
// across.
TEST_F(SampleLayoutTest, TheBattlesInterfaceFitsEveryWindow) {
  test::Content().Sample().Install();
  LoadFirstScene();
  ASSERT_TRUE(RunUntil([] { return LuaManager::Instance().HasGameStart(); }));
  LuaManager::Instance().SafeDoString(kLooker);
  Call("Go", "battle");
  ASSERT_TRUE(RunUntil([] { return Call("Stage").Or<std::string>("") == "battle"; }));

  struct Size {
    int width, height;
  };
  const Size sizes[] = {{1334, 750}, {1280, 800}, {1024, 768}, {500, 700},
                        {320, 1000}, {2400, 500}, {120, 90}};
  for (const Size& size : sizes) {
    SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
    engine::Device::Get().screen_width = size.width;
    engine::Device::Get().screen_height = size.height;
    RunFrames(3);
    EXPECT_EQ(Call("Faults").As<std::string>(), "");
  }
}

}  // namespace
}  // namespace tz
