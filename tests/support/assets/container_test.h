#pragma once

#include <fmt/core.h>

#include <string>

#include "support/assets/widget_test.h"

namespace test {

// An item template of 100 by 50, with a caption and a mark that shows while it is selected.
inline std::string ItemNode(std::string_view name) {
  return fmt::format(R"({{"name": "{}", "active": false, "components": [
      {{"type": "RectTransform", "sizeDelta": [100, 50]}},
      {{"type": "CBaseRender", "defaultLabel": "./caption", "selectBg": "./mark"}}],
      "children": [{}, {}]}})",
                     name, Node("caption", {0, 0, 100, 50}, R"({"type": "CLabel"})"),
                     Node("mark", {}, R"({"type": "CSprite"})"));
}

// The components and the children of a container whose mask fills it. `fields` ends in a comma.
inline std::string ContainerComponents(std::string_view type, std::string_view fields) {
  return fmt::format(R"({{"type": "CSprite"}}, {{"type": "{}", {} "inertia": false,
      "mask": "./view", "viewport": "./view", "content": "./view/content"}})",
                     type, fields);
}
inline constexpr char kViewNode[] = R"({"name": "view", "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    {"type": "RectMask"}], "children": [{"name": "content", "components": [{"type": "RectTransform"}]}]})";

// The Lua global `box` is a container at (200, 200), whose items are named item0, item1, ...
class ContainerTest : public WidgetTest {
 protected:
  void OpenBox(std::string_view type, engine::Vector2 size, const std::string& fields) {
    const std::string pattern = type == "CCanvas" ? "" : R"("renderTemplate": "../item", )";
    Open({ItemNode("item"), Node("box", {200, 200, size.x, size.y},
                                 ContainerComponents(type, pattern + fields), {kViewNode})});
    RunLua("function numbers(n) local t = {} for i = 1, n do t[i] = i - 1 end return t end");
  }

  // What is noted by the source and in the frames after it.
  std::string LogOf(std::string_view source, int frames = 1) {
    RunLua(source);
    RunFrames(frames);
    return TakeLog();
  }

  engine::Vector2 PositionOf(std::string_view name) const {
    return Find<engine::RectTransform>(name).anchored_position();
  }
  bool Shows(std::string_view name) const { return Find(name).active_in_hierarchy(); }
};

}  // namespace test
