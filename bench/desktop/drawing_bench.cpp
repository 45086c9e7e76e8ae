/*
 * Measures screen captures of 2,000 boxes or 2,000 sprites and reports the draw calls. Each
 * benchmark builds its scene and hands over to Measure, which runs one frame before the timed
 * loop, so that only Capture is timed. The limits at the end ask for a single draw call, so the
 * objects have to go on sharing their mesh and material, or their atlas.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "support/desktop/screen.h"
#include "support/engine/ui_driver.h"
#include "support/ratio.h"

namespace {

using namespace engine;

void Measure(benchmark::State& state, test::TestApp& app) {
  test::Screen screen;
  app.RunFrames();
  for (auto _ : state) screen.Capture();
  state.counters["draw_calls"] = screen.draw_calls();
}

void DrawCells(benchmark::State& state) {
  test::TestApp app;
  Transform& camera = GameObject::Create().AddComponent<Camera>().transform();
  // Looks straight down from above the middle of the cells, which at 2,000 fill 50 columns and 40
  // rows.
  camera.set_position({25, 50, 20});
  camera.set_euler_angles({90, 0, 0});
  Mesh& mesh = New<Mesh>();
  mesh.SetGeometry(MakeShape(MeshShape::Box));
  Material& material = New<Material>("Model/Cell");
  for (int i = 0; i < state.range(0); ++i) {
    GameObject& cell = GameObject::Create();
    cell.transform().set_position({i % 50, 0, i / 50});
    cell.AddComponent<MeshFilter>().set_mesh(mesh);
    Renderer& renderer = cell.AddComponent<MeshRenderer>();
    renderer.set_material(material);
    // The colour goes into each renderer's property block, since setting it on the material would
    // change all the cells that share it.
    renderer.EditPropertyBlock().SetColor("_Top_Left_Glow", {i / 2000.0f, 0, 0});
  }
  Measure(state, app);
}
BENCHMARK(DrawCells)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

void DrawSprites(benchmark::State& state) {
  test::TestApp app;
  Canvas& canvas = test::MakeCanvas();
  Texture2D& atlas = New<Texture2D>(256, 256);
  for (int i = 0; i < state.range(0); ++i) {
    // The icons take the atlas's 16 squares in turn: icon 17 shows the one at x = 16.
    test::MakeWidget<Image>(canvas, "icon", {i % 50 * 20.0f, i / 50 * 18.0f, 16, 16})
        .set_sprite(New<Sprite>(atlas, Rect{i % 16 * 16.0f, 0, 16, 16}));
  }
  Measure(state, app);
}
BENCHMARK(DrawSprites)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

const bench::Limit kCells("draw calls for 2,000 cells of one mesh, each lit differently",
                          "DrawCells/2000", "draw_calls", 1);
const bench::Limit kSprites("draw calls for 2,000 sprites of one atlas", "DrawSprites/2000",
                            "draw_calls", 1);

}  // namespace
