#include <malloc.h>

#include <vector>

#include "base/process_state.h"
#include "battle/world/battle_setup.h"
#include "battle/world/geometry/utils_v2.h"
#include "battle/world/objects/tz_object_manager.h"
#include "battle/world/terrain/a_star.h"
#include "battle/world/terrain/tz_terrain.h"
#include "fixed/fixed_random.h"
#include "support/ratio.h"
#include "support/world/terrain_sketch.h"

namespace tz {
namespace {

constexpr FixedNum kTick = FixedNum::FromLua(66);

// Sprites that cross a level map at four units a second, turning back at its edge.
class Crowd {
 public:
  explicit Crowd(int map_edge) : map_edge_(map_edge), map_(CreateMap()) {
    test::BuildTerrain(test::FlatSketch(map_edge, map_edge));
    InstallTerrain(*map_, 5);
  }

  void Spawn(int64_t count) {
    for (int64_t i = 0; i < count; ++i) {
      const FixedVec2 position{random_.RangeFixed(1, map_edge_ - 1),
                               random_.RangeFixed(1, map_edge_ - 1)};
      const auto sprite = SpawnSprite(*map_, {.position = position, .radius = FixedNum(3) / 10});
      walkers_.push_back(
          {sprite->uid(), UtilsV2Rotate::ClockWise({0, 4}, random_.RangeFixed(0, 360))});
    }
    Step();
  }

  // By uid, as scripts do.
  void Move() {
    for (Walker& walker : walkers_) {
      const auto sprite = registry_.GetTzObj<TzSpriteObj>(walker.uid);
      const FixedVec2 target = sprite->position() + walker.velocity * kTick;
      if (target.x < 1 || target.x > map_edge_ - 1) walker.velocity.x = -walker.velocity.x;
      if (target.y < 1 || target.y > map_edge_ - 1) walker.velocity.y = -walker.velocity.y;
      sprite->set_header(walker.velocity);
      sprite->set_position(target);
    }
  }

  void RemoveAll() {
    for (const Walker& walker : walkers_) registry_.RemoveTzObject(walker.uid);
    walkers_.clear();
  }

  void Step() { registry_.UpdateAll(++frame_ * kTick, kTick); }

 private:
  struct Walker {
    int32_t uid;
    FixedVec2 velocity;
  };

  base::ProcessScope scope_;
  TzObjectManager& registry_ = TzObjectManager::Instance();
  int map_edge_;
  std::shared_ptr<TzMapObj> map_;
  FixedRandom random_{1};
  std::vector<Walker> walkers_;
  int frame_ = 0;
};

// Arguments: sprites, map edge.
void MoveAndStep(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(1)));
  crowd.Spawn(state.range(0));
  for (auto _ : state) {
    crowd.Move();
    crowd.Step();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(MoveAndStep)->Args({50, 50})->Args({5000, 50})->Args({50, 500})->Args({5000, 500});

// Warm: every zone's list has grown to the most it will hold.
void WarmStep(benchmark::State& state) {
  Crowd crowd(30);
  crowd.Spawn(50);
  for (int frame = 0; frame < 100'000; ++frame) crowd.Move();
  bench::RunCountingAllocations(state, [&] {
    crowd.Move();
    crowd.Step();
  });
}
BENCHMARK(WarmStep)->Iterations(5000);

// Each removal starts from a heap whose freed blocks have been merged: otherwise the last removal's
// free lists decide where the next crowd lies, and so how far apart its sprites are, and that
// layout differs from one run to the next while the removal stays the same.
void RemoveInOneStep(benchmark::State& state) {
  Crowd crowd(50);
  for (auto _ : state) {
    state.PauseTiming();
    malloc_trim(0);
    crowd.Spawn(state.range(0));
    state.ResumeTiming();
    crowd.RemoveAll();
    crowd.Step();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RemoveInOneStep)->Arg(500)->Arg(5000);

void PathSearch(benchmark::State& state) {
  const Crowd crowd(50);
  const auto search = [] {
    benchmark::DoNotOptimize(
        AStar::ConstructPath(*TzTerrain::GetTopCell(2, 3), *TzTerrain::GetTopCell(30, 9), false));
  };
  search();
  bench::RunCountingAllocations(state, search);
}
BENCHMARK(PathSearch);

const bench::Ratio kCrowd("move and step per sprite, 5,000 against 50", "MoveAndStep/5000/50",
                          "MoveAndStep/50/50", 1.5);
const bench::Ratio kMap("move and step per sprite, 500 x 500 against 50 x 50", "MoveAndStep/50/500",
                        "MoveAndStep/50/50", 1.5);
// A quadratic cost would show as 10.
const bench::Ratio kRemoval("removal per sprite, 5,000 against 500", "RemoveInOneStep/5000",
                            "RemoveInOneStep/500", 2);
const bench::Limit kStep("allocations of a warm step", "WarmStep", "allocations", 0);
const bench::Limit kSearch("allocations of a warm path search", "PathSearch", "allocations", 1);

}  // namespace
}  // namespace tz
