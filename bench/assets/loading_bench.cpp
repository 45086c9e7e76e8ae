#include <fmt/core.h>

#include "assets/loading/asset_loader.h"
#include "support/assets/started_loader.h"
#include "support/ratio.h"

namespace {

// Requests every bundle at once, takes a reference on each, gives them back and sweeps. The
// templates share one texture, as a game's do. Bundles are read on threads beside the main one, so
// the time is that of the whole process: the main thread's alone would leave out the reads, and its
// share of the work moves with the threads' scheduling.
void LoadBundles(benchmark::State& state) {
  test::TestApp app;
  test::Content content;
  content.Asset("Shared/sheet.png", test::Png(4, 4));
  std::vector<std::string> names;
  for (int i = 0; i < state.range(0); ++i) {
    names.push_back(fmt::format("Things/Thing{}", i));
    content.Asset(names.back() + ".template.json", R"({"children": [{"name": "Icon",
        "components": [{"type": "RawImage", "texture": "Shared/sheet.png"}]}]})");
  }
  test::StartLoader(app, content);

  for (auto _ : state) {
    tz::AssetLoader::LoadResource(names, tz::ResType::DEFAULT, [&](const auto& assets) {
      for (const auto& asset : *assets) {
        if (!asset->GetObject()) state.SkipWithError("a bundle did not load");
      }
      for (const auto& asset : *assets) asset->Release();
    });
    test::FinishLoading(app);
    tz::AssetLoader::GC();
    app.RunFrames();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LoadBundles)
    ->Arg(100)
    ->Arg(500)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

const bench::Ratio kScales("time per bundle when loading 2,000 / when loading 100",
                           "LoadBundles/2000", "LoadBundles/100", 1.5);

}  // namespace
