/*
 * Generates interface templates as JSON text, loads them through the real asset loader and shows
 * the result under the test's root. Tests describe nodes with Node, add sheets with AddAtlas and
 * then call Open, which installs the content, so whatever the screen needs must be added before
 * it. Scripts reach the opened widgets as Lua globals and note events with `log`, which TakeLog
 * reads and empties.
 */
#include "support/assets/widget_test.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/error.h"
#include "core/utils/utils_game_obj.h"
#include "engine/scene/instantiate.h"
#include "ui/core/game_ui_agent.h"
#include "ui/core/interface_root.h"
#include "ui/core/ui_root.h"

namespace test {
namespace {

// Numbers are cut to three decimals and lose trailing zeros, so 1.5 stays "1.5", 2.0 becomes "2",
// and -0.0001 becomes "0" instead of "-0". The outer parentheses drop gsub's second result, the
// match count. Values of other types, nil included, are skipped.
constexpr char kLogSource[] = R"lua(
  local entries = {}
  function log(...)
    local words = {}
    for i = 1, select('#', ...) do
      local value = select(i, ...)
      if type(value) == 'number' then
        words[#words + 1] = (('%.3f'):format(value):gsub('%.?0+$', ''):gsub('^%-0$', '0'))
      elseif type(value) == 'string' or type(value) == 'boolean' then
        words[#words + 1] = tostring(value)
      end
    end
    entries[#entries + 1] = table.concat(words, ' ')
  end
  function logs(word) return function(...) log(word, ...) end end
  function take_log()
    local text = table.concat(entries, ', ')
    entries = {}
    return text
  end
)lua";

}  // namespace

std::string Node(std::string_view name, engine::Rect area, std::string_view components,
                 const std::vector<std::string>& children) {
  // Both anchors sit at the parent's lower left corner, so `area` is measured from there: {0, 0,
  // 100, 50} gives position (50, 25) and size (100, 50). `components` is a bare list without a
  // leading comma, and its last entry is the one that Open publishes.
  return fmt::format(R"({{"name": "{}", "layer": 5, "children": [{}], "components": [
      {{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
        "anchoredPosition": [{}, {}], "sizeDelta": [{}, {}]}}{}{}]}})",
                     name, fmt::join(children, ","), area.center().x, area.center().y, area.width,
                     area.height, components.empty() ? "" : ",", components);
}

WidgetTest::WidgetTest() {
  root.game_object().AddComponent<tz::UIRoot>();
  tz::InterfaceRoot::set_object(root.game_object());
  tz::GameUIAgent::SetPlaySoundFun([this](const std::string& key) { sounds.push_back(key); });
  RunLua(kLogSource);
}

std::string WidgetTest::AddAtlas(std::string_view module, std::string_view name,
                                 const std::vector<SpriteSize>& sprites) {
  const std::string sheet = fmt::format("UI/{}/Sheets/{}.png", module, name);
  std::vector<std::string> entries;
  int width = 0, height = 1;
  // Sprites stand side by side, each starting where the widths before it end: 16 by 8 and 4 by 20
  // get x 0 and 16 on a sheet of 20 by 20. An empty list still gives a 1 by 1 image.
  for (const SpriteSize& sprite : sprites) {
    entries.push_back(fmt::format(R"({{"name": "{}", "texture": "{}", "rect": [{}, 0, {}, {}]}})",
                                  sprite.name, sheet, width, sprite.width, sprite.height));
    width += sprite.width;
    height = std::max(height, sprite.height);
  }
  const std::string file = fmt::format("UI/{}/Prefabs/{}.template.json", module, name);
  content.Asset(sheet, Png(std::max(width, 1), height));
  content.Asset(file, fmt::format(R"({{"components": [
      {{"type": "CAtlas", "mainTexture": "{}", "spriteList": [{}]}}]}})",
                                  sheet, fmt::join(entries, ",")));
  return file;
}

engine::GameObject& WidgetTest::Open(const std::vector<std::string>& nodes) {
  content.Asset(
      "UI/Test/Prefabs/Screen.template.json",
      Node("Screen", {0, 0, tz::UIRoot::STANDARD_WIDTH, tz::UIRoot::STANDARD_HEIGHT}, {}, nodes));
  StartLoader();
  engine::Handle<engine::GameObject> loaded;
  // The callback writes to a local, so loading has to finish before this method goes on to use it.
  tz::GameUIAgent::LoadUITemplate("Test.Screen", [&](const tz::ItemVo& item) {
    loaded = item.get_object().As<engine::GameObject>();
  });
  FinishLoading();

  engine::GameObject& screen = engine::Instantiate(*loaded, root.transform());
  // Names come from the template, inactive nodes included, and components from the copy on screen.
  // A node with a CSprite and then a container is published as the container; one with nothing
  // extra, as its RectTransform.
  for (const auto& original : loaded->GetComponentsInChildren<engine::Transform>(true)) {
    if (!original->parent()) continue;
    const size_t last = original->game_object().components().size() - 1;
    SetGlobal(original->name(), Find(original->name()).components().at(last));
  }
  RunFrames();
  return screen;
}

engine::GameObject& WidgetTest::Find(std::string_view name) const {
  engine::GameObject& found = tz::UtilsGameObj::GetGameObjChild(root.game_object(), name);
  // Comparing names makes a failed lookup throw here instead of passing on some other object.
  if (found.name() != name) base::Throw("there is no interface object \"{}\"", name);
  return found;
}

std::string WidgetTest::TakeLog() { return Eval("take_log()").As<std::string>(); }

}  // namespace test
