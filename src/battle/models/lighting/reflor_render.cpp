/*
 * Holds the grid lighting's state in one per-process object and runs the pass over it. Writers
 * raise a change count through NoteChange. Process updates the lights first, which may raise the
 * count too, then reads it once and lights the entities whose stored count or position differs, so
 * a light's move shows within the same pass. Entities filed by place are kept apart from the lit
 * ones, and the pass does not read them.
 */
#include "battle/models/lighting/reflor_render.h"

#include <algorithm>
#include <map>

#include "base/error.h"
#include "base/numbers.h"
#include "base/process_state.h"
#include "battle/models/lighting/reflor.h"
#include "battle/models/lighting/tz_light.h"
#include "engine/device/console.h"

namespace tz {
namespace {

using Reflors = std::vector<std::shared_ptr<Reflor>>;
using Place = std::pair<int, int>;

struct Lighting {
  uint64_t changes = 1;  // counts the writes that a pass reads; entities lit at 0 were never lit
  bool on = false;
  int meshsize = MeshorGrid::kSize;
  MeshorGrid grid;
  LightList lights;
  Reflors lit;
  std::map<Place, Reflors> filed;
};

Lighting& State() { return base::ProcessState<Lighting>::Get(); }

void CheckOnGrid(int x, int y) {
  if (MeshorGrid::Covers(x, y)) return;
  base::Throw("ReflorRender: ({0}, {1}) is outside the {2} x {2} lighting grid", x, y,
              MeshorGrid::kSize);
}

// The slack makes up for positions that fall just short of a whole number: 4.995 becomes 5.003 and
// files under 5. Asking for a place without a list creates an empty one there.
Reflors& FiledWith(const Reflor& reflor) {
  constexpr float kRoundingSlack = 0.008f;
  const int x = base::ToInt(reflor.position().x + kRoundingSlack);
  const int y = base::ToInt(reflor.position().y + kRoundingSlack);
  CheckOnGrid(x, y);
  return State().filed[{x, y}];
}

std::shared_ptr<Reflor> Shared(Reflor& reflor) {
  return std::static_pointer_cast<Reflor>(reflor.shared_from_this());
}

}  // namespace

void ReflorRender::NoteChange() { ++State().changes; }

void ReflorRender::EnbleLight(bool on) {
  State().on = on;
  NoteChange();
}

void ReflorRender::AddMeshor(int x, int y) {
  Lighting& state = State();
  if (!state.on) return;
  CheckOnGrid(x, y);
  std::shared_ptr<Meshor>& point = state.grid.At(x, y);
  if (point) return;
  point = std::make_shared<Meshor>(x, y);
  NoteChange();
  for (const auto& light : state.lights) light->UpdateMeshor(*point);
}

void ReflorRender::DelMeshor(int x, int y) {
  if (!State().on) return;
  CheckOnGrid(x, y);
  State().grid.At(x, y) = nullptr;
  NoteChange();
}

const MeshorGrid& ReflorRender::mesh_meshor() { return State().grid; }
int ReflorRender::meshsize() { return State().meshsize; }
void ReflorRender::set_meshsize(int size) {
  State().meshsize = size;
  NoteChange();
}

void ReflorRender::AddReflor(Reflor& reflor) {
  // No change is noted: an entity not yet lit holds count 0, which a count starting at 1 does not
  // equal, so the next pass lights it.
  if (State().on) State().lit.push_back(Shared(reflor));
}

void ReflorRender::AddLight(TzLight& light) {
  if (!State().on) return;
  State().lights.push_back(light.shared());
  NoteChange();
}

void ReflorRender::DelLight(const TzLight& light) {
  if (std::erase_if(State().lights, [&](const auto& held) { return held.get() == &light; }) > 0) {
    NoteChange();
  }
}

void ReflorRender::AddReflorEx(Reflor& reflor, bool /*is_static*/) {
  if (State().on) FiledWith(reflor).push_back(Shared(reflor));
}

void ReflorRender::RemoveReflor(const Reflor& reflor) {
  if (!State().on) return;
  Reflors& filed = FiledWith(reflor);
  const auto found = std::ranges::find(filed, &reflor, &std::shared_ptr<Reflor>::get);
  if (found != filed.end()) filed.erase(found);
}

void ReflorRender::Process(float cur_time, float tick) {
  Lighting& state = State();
  if (!state.on || state.lights.empty()) return;

  // An update may add or remove lights, so the loop goes by index and holds its own pointer to the
  // light.
  for (size_t i = 0; i < state.lights.size(); ++i) {
    const std::shared_ptr<TzLight> light = state.lights[i];
    light->UpdateLight(cur_time, tick);
  }
  // Read after the lights' updates and before the first entity is lit. If lighting one raises the
  // count from 7 to 8, those lit now keep 7 and are lit again in the next pass.
  const uint64_t changes = state.changes;
  for (size_t i = 0; i < state.lit.size(); ++i) {
    Reflor& next = *state.lit[i];
    if (next.destory() || next.LitBy(changes)) continue;
    const std::shared_ptr<Reflor> reflor = state.lit[i];
    // Taken before OnLighting, so an entity that moves during the call no longer matches and is
    // lit again.
    const engine::Vector3 position = reflor->position();
    engine::Guarded([&] {
      reflor->OnLighting();
      reflor->lit_changes_ = changes;  // not after a failure, which the next pass tries again
      reflor->lit_position_ = position;
    });
  }
  // Swept after the loop, so that no index shifts during it.
  std::erase_if(state.lit, [](const auto& reflor) { return reflor->destory(); });
}

engine::Vector3 ReflorRender::GetColor(engine::Vector2 place) {
  return MixLights(State().lights, place);
}

void ReflorRender::Destroy() {
  State().lights.clear();
  State().lit.clear();
  NoteChange();
}

int ReflorRender::GetLightCount() { return static_cast<int>(State().lights.size()); }
int ReflorRender::GetReflorCount() { return static_cast<int>(State().lit.size()); }

}  // namespace tz
