/*
 * Times the battle view's models in two ways: stepping the render list with many resting cells
 * beside ten characters, and making characters from the pool or from their template. Both use
 * Stage, which starts a battle on a flat map with one hero and one cell asset. The bounds at the
 * end pick their runs by benchmark name and argument, so a change to either has to be made there
 * too.
 */
#include "assets/pools/game_model_pool.h"
#include "battle/models/sprites/sprite_model.h"
#include "battle/models/terrain/cell_model.h"
#include "battle/view/anchors/point_anchors.h"
#include "battle/view/entity_render.h"
#include "engine/device/console.h"
#include "support/assets/started_loader.h"
#include "support/battle/view_stage.h"
#include "support/ratio.h"

namespace tz {
namespace {

constexpr int kMapEdge = 50;

// A chain of `bones` objects, each of which carries a part of the body.
std::string Skeleton(int bones) {
  // Recurses once per child, so Skeleton(3) nests three bones; anything below 2 gives a single
  // bone without children.
  return R"({"name": "bone", "components": [
    {"type": "SkinnedMeshRenderer", "sharedMesh": {"shape": "Box"}}], "children": [)" +
         (bones > 1 ? Skeleton(bones - 1) : "") + "]}";
}

class Stage : public test::TestApp {
 public:
  Stage() {
    engine::Console::Redirect([](engine::Console::Level, std::string_view) {});
    content_
        .Asset("Actor/Prefabs/Pre_hero.template.json", R"({"children": [)" + Skeleton(20) + "]}")
        .Asset("Scenes/Prefabs/Cells/rock.template.json", R"({"components": [
          {"type": "MeshFilter", "sharedMesh": {"shape": "Box"}}, {"type": "MeshRenderer"}]})");
    test::StartBattle(*this, content_, test::FlatSketch(kMapEdge, kMapEdge));
    test::DriveView();
  }
  ~Stage() { engine::Console::Redirect(nullptr); }

  std::shared_ptr<SpriteModel> LoadHero() {
    auto hero = SpriteModel::Create(std::make_shared<SimpleAnchor>(1, 0, 1, 0, 1), "hero");
    // A model without a game item is still waiting for its load, so the loader is driven to its
    // end. When the item is there at once, this wait stays out of the time that CreateModels
    // takes.
    if (!hero->game_item()) test::FinishLoading(*this);
    return hero;
  }

 private:
  test::Content content_;
};

// The render list's frame and logic steps, for ten characters among that many cells.
void RestingCells(benchmark::State& state) {
  constexpr int kCharacters = 10;
  Stage stage;
  for (int i = 0; i < state.range(0); ++i) {
    // Fills rows of 50, so cell 1999 lands at (49, 39). Above 2,500 cells the rows would run off
    // the map.
    CellModel::Create(i % kMapEdge, i / kMapEdge, 0, MapCellSide::Front, "rock");
  }
  for (int i = 0; i < kCharacters; ++i) stage.LoadHero();
  stage.RunFrames(2);
  for (auto _ : state) {
    EntityRender::Process(0, 0);
    EntityRender::Render(0, 1.0f / 60);
    EntityRender::LateRender();
  }
  // Takes away the ten characters, so that the counter is left with the cells.
  state.counters["listed"] = EntityRender::GetRenderCount() - kCharacters;
}
BENCHMARK(RestingCells)->Arg(0)->Arg(2000);

// Makes a batch of characters whose bundle is loaded: from free instances, or by copying the
// template.
void CreateModels(benchmark::State& state, bool warm) {
  Stage stage;
  std::vector<std::shared_ptr<SpriteModel>> heroes(50);
  for (auto& hero : heroes) hero = stage.LoadHero();
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto& hero : heroes) hero->Destroy();
    // Emptying the pool forces the cold case to copy the template again; the warm case keeps the
    // instances that were just given back. Timing is paused for both.
    if (!warm) GameModelPool::Instance().DestroyAll();
    stage.RunFrames();
    state.ResumeTiming();
    for (auto& hero : heroes) hero = stage.LoadHero();
  }
}
BENCHMARK_CAPTURE(CreateModels, warm, true);
BENCHMARK_CAPTURE(CreateModels, cold, false);

const bench::Limit kListed("of 2,000 resting cells, those on the render list", "RestingCells/2000",
                           "listed", 0);
const bench::Ratio kResting("render list with 2,000 resting cells / with none", "RestingCells/2000",
                            "RestingCells/0", 1.1);
const bench::Ratio kWarm("model made from the pool / from its template", "CreateModels/warm",
                         "CreateModels/cold", 0.2);

}  // namespace
}  // namespace tz
