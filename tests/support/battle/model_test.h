#pragma once

#include "engine/render/renderer.h"
#include "support/battle/view_test.h"
#include "support/engine/ui_driver.h"
#include "ui/core/interface_root.h"

namespace test {

// For tests that drive a model from Lua, as the global `model`, and read its instance. There is an
// interface root on layer 5; in Lua, Here() makes an anchor at (1, 2, 3) that faces +z.
class ModelTest : public ViewTest {
 protected:
  static constexpr int kInterfaceLayer = 5;

  ModelTest() {
    interface.set_layer(kInterfaceLayer);
    tz::InterfaceRoot::set_object(interface);
    SetGlobal("interface", interface);
    RunLua("Side = TZ.MapCellSide; function Here() return TZ.SimpleAnchor(1, 2, 3, 0, 1) end");
  }

  // Makes `model` of a Lua expression, and runs frames until it has been placed.
  void Show(const std::string& expression) {
    RunLua("model = " + expression);
    FinishLoading();
    RunFrames();
    instance = Eval("model.gameItem").As<engine::Handle<engine::GameObject>>();
  }

  // By its path below the instance, which is the empty path.
  engine::Transform& Part(std::string_view path = {}) const {
    return path.empty() ? instance->transform() : *instance->transform().Find(path);
  }
  engine::Renderer& RendererOf(std::string_view path) const {
    return *Part(path).GetComponent<engine::Renderer>();
  }
  const engine::PropertyBlock& Block(std::string_view path) const {
    return RendererOf(path).property_block();
  }

  // Runs `count` frames, and reads a number after each.
  template <class Read>
  std::vector<float> Record(int count, Read read) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) {
      RunFrames();
      values.push_back(read());
    }
    return values;
  }

  // Matches `count` evenly spaced numbers, and then the last one `rest` times more.
  static auto Ramps(float first, float last, int count, int rest = 0) {
    std::vector<float> values;
    for (int i = 0; i < count + rest; ++i) {
      values.push_back(engine::Lerp(first, last, static_cast<float>(i) / (count - 1)));
    }
    return testing::Pointwise(testing::FloatNear(1e-4f), values);
  }

  engine::GameObject& interface = MakeCanvas("UIRoot").game_object();
  engine::Handle<engine::GameObject> instance;
};

}  // namespace test
