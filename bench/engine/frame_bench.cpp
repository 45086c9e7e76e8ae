/*
 * Times engine frames, counting allocations, over objects that each carry one component without
 * behaviour. A hundred times as many objects may only double the time, so a resting one has to
 * cost next to nothing.
 */
#include "engine/object/type_builder.h"
#include "engine/scene/game_object.h"
#include "support/engine/test_app.h"
#include "support/ratio.h"

namespace {

class Resting : public engine::Component {
  ENGINE_OBJECT(Resting, engine::Component)
};
ENGINE_TYPE(Resting, "Bench.Resting") {}

void IdleFrame(benchmark::State& state) {
  test::TestApp app;
  for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create().AddComponent<Resting>();
  bench::RunCountingAllocations(state, [&] { app.RunFrames(); });
}
BENCHMARK(IdleFrame)->Arg(100)->Arg(1000)->Arg(10000);

const bench::Ratio kScales("frame over 10,000 resting objects / over 100", "IdleFrame/10000",
                           "IdleFrame/100", 2);

}  // namespace
