/*
 * Measures what a canvas full of captioned buttons costs per frame: at rest, when one label
 * changes, and when one is shown or hidden. Each benchmark builds a Screen of the given number of
 * graphics, lets it run a few frames and then times single frames. The idle benchmark also adds
 * the widgets of every maker registered through IdleWidgets, and compares the canvas counters
 * before and after.
 */
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/graphics/shadow.h"
#include "engine/ui/layout/layout_group.h"
#include "support/engine/ui_driver.h"
#include "support/ratio.h"
#include "ui/idle_screen.h"

namespace {

using namespace engine;
using test::MakeWidget;

// The list is created on first use, because IdleWidgets objects register during static
// initialization, whose order between source files is not fixed.
auto& IdleMakers() {
  static std::vector<void (*)(const Component&)> makers;
  return makers;
}

// Buttons of one atlas, each with a caption.
struct Screen {
  explicit Screen(int64_t graphics) {
    canvas.game_object().AddComponent<CanvasScaler>();
    auto& atlas = New<Texture2D>(256, 256);
    // A button counts as two graphics, its image and its caption, so 20 graphics make 10 buttons.
    // `label` is left on the last caption, the one that the benchmarks change.
    for (int i = 0; i < graphics / 2; ++i) {
      // Forty cells to a row, each 32 by 28 around a 30 by 26 button, so neighbours do not
      // overlap. Button 45 is in column 5 of row 1, at (160, 28).
      const Vector2 cell(i % 40 * 32, i / 40 * 28);
      auto& image = MakeWidget<Image>(canvas, "button", {cell.x, cell.y, 30, 26});
      // Sprites differ by column but share the one texture. The last column starts at 1248 / 8 =
      // 156 and ends at 186, inside the atlas's 256.
      image.set_sprite(New<Sprite>(atlas, Rect{cell.x / 8, 0, 30, 26}, Vector4(4)));
      image.set_image_type(ImageType::Sliced);
      image.game_object().AddComponent<Button>();
      label = &MakeWidget<Text>(image, "caption", {0, 0, 30, 26});
      label->set_text("按钮");
    }
    app.RunFrames(2);
  }

  // Members are initialized in this order, so the app exists before the canvas is made, and both
  // before the constructor's body uses them.
  test::TestApp app;
  Canvas& canvas = test::MakeCanvas();
  Text* label = nullptr;
};

// Registers at program start and builds nothing until IdleScreen calls it with its canvas. The
// function captures nothing, as it is kept as a plain function pointer.
const bench::IdleWidgets kControls([](const Component& parent) {
  const Rect area{0, 0, 100, 100};
  auto& view = MakeWidget<ScrollView>(parent, "view", area);
  view.game_object().AddComponent<RectMask>();
  auto& content = MakeWidget<LayoutGroup>(view, "content", {0, 0, 100, 500});
  view.set_content(content.rect_transform());
  view.set_vertical_scrollbar(MakeWidget<Scrollbar>(parent, "bar", area));
  auto& text = MakeWidget<Text>(content, "text", area);
  text.game_object().AddComponent<Outline>();
  auto& field = MakeWidget<InputField>(parent, "field", area);
  field.set_text_component(text);
  field.set_text("输入");
  MakeWidget<Slider>(parent, "slider", area);
});

void IdleScreen(benchmark::State& state) {
  Screen screen(state.range(0));
  for (const auto make : IdleMakers()) make(screen.canvas);
  test::UiDriver(screen.app).MoveTo({200, 10});
  // Lets the new widgets and the pointer's arrival settle, so that the readings below start from a
  // screen at rest.
  screen.app.RunSeconds(2);

  const int64_t built = CanvasSystem::Get().meshes_built();
  const uint64_t version = screen.canvas.draw_list().version();
  bench::RunCountingAllocations(state, [&] { screen.app.RunFrames(); });
  // The sum over all timed frames, unlike the allocations, which are per frame: a single mesh
  // rebuilt in any of them misses the target of 0.
  state.counters["meshes"] = static_cast<double>(CanvasSystem::Get().meshes_built() - built);
  state.counters["updates"] = static_cast<double>(screen.canvas.draw_list().version() - version);
}
BENCHMARK(IdleScreen)->Arg(20)->Arg(2000);

// The text changes its length too.
void ChangeLabel(benchmark::State& state) {
  Screen screen(state.range(0));
  int count = 0;
  for (auto _ : state) {
    // Goes from "1" to "999", then to "0", so each frame's text differs from the one before.
    screen.label->set_text(std::to_string(++count % 1000));
    screen.app.RunFrames();
  }
  state.counters["batches"] = static_cast<double>(screen.canvas.draw_list().batches().size());
}
BENCHMARK(ChangeLabel)->Arg(20)->Arg(200)->Arg(2000);

// The same under a resting mouse, which has to know what it is over.
void ChangeLabelUnderMouse(benchmark::State& state) {
  Screen screen(state.range(0));
  test::UiDriver(screen.app).MoveTo({10, 10});
  int count = 0;
  for (auto _ : state) {
    screen.label->set_text(std::to_string(++count % 1000));
    screen.app.RunFrames();
  }
}
BENCHMARK(ChangeLabelUnderMouse)->Arg(20)->Arg(2000);

void ShowAndHide(benchmark::State& state) {
  Screen screen(state.range(0));
  for (auto _ : state) {
    // Frames that show the label and frames that hide it alternate, so the time is the mean of
    // both.
    screen.label->set_enabled(!screen.label->enabled());
    screen.app.RunFrames();
  }
}
BENCHMARK(ShowAndHide)->Arg(200)->Arg(2000);

const bench::Limit kNoMeshes("meshes built by an idle screen", "IdleScreen/2000", "meshes", 0);
const bench::Limit kNoUpdates("draw lists changed by an idle screen", "IdleScreen/2000", "updates",
                              0);
const bench::Limit kNoAllocations("allocations in an idle frame", "IdleScreen/2000", "allocations",
                                  0);
// A hundred times the graphics may at most double the frame's time, so work that grows with the
// whole screen shows up here.
const bench::Ratio kOneLabel("changing a label among 2,000 graphics / among 20", "ChangeLabel/2000",
                             "ChangeLabel/20", 2);
const bench::Ratio kUnderMouse("the same with a mouse over the screen",
                               "ChangeLabelUnderMouse/2000", "ChangeLabelUnderMouse/20", 2);
const bench::Limit kOneBatch("draw calls for one atlas and its captions", "ChangeLabel/2000",
                             "batches", 1);

}  // namespace

// Only the pointer is stored, so the object itself is not needed after this.
bench::IdleWidgets::IdleWidgets(void (*make)(const engine::Component&)) {
  IdleMakers().push_back(make);
}
