#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/assets/assets_test.h"
#include "support/engine/ui_driver.h"

namespace test {

// The JSON of one object of a template. `area` is measured from the bottom left of its parent, and
// `components` is what stands inside that list.
std::string Node(std::string_view name, engine::Rect area, std::string_view components = {},
                 const std::vector<std::string>& children = {});

// The fixture of widget tests: a packed screen under a UIRoot on which a unit is a pixel, the real
// asset loader, a mouse and a keyboard, and Lua.
//
//   Open({Node("ok", {0, 0, 100, 40}, R"({"type": "CSprite"}, {"type": "CButton"})")});
//   RunLua("ok:AddClick(logs('click'))");
//   driver.Click(Find("ok"));
//   EXPECT_EQ(TakeLog(), "click");
//
// In Lua, log(...) notes its numbers, texts and booleans, and logs(word) makes a handler that notes
// the word and then its own arguments.
class WidgetTest : public AssetsTest {
 protected:
  struct SpriteSize {
    std::string name;
    int width, height;
  };

  WidgetTest();

  // Adds the atlas that the path "module.name" means, and answers how a template refers to it.
  std::string AddAtlas(std::string_view module, std::string_view name,
                       const std::vector<SpriteSize>& sprites);

  // Once in a test, when `content` is complete. Loads a screen-filling template of these objects,
  // shows it and runs a frame. Each object's last component in the template is a Lua global under
  // the object's name.
  engine::GameObject& Open(const std::vector<std::string>& nodes);

  // The first object of that name under the root, active or not. Throws when there is none.
  engine::GameObject& Find(std::string_view name) const;
  template <class T>
  T& Find(std::string_view name) const {
    return *Find(name).GetComponent<T>();
  }

  // What was noted since the last call: "down, value 0.5, up". Numbers keep three decimals.
  std::string TakeLog();

  engine::Canvas& root = MakeCanvas("UIRoot");
  UiDriver driver{*this};
  std::vector<std::string> sounds;  // the keys that widgets have played
};

}  // namespace test
