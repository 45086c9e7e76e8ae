/*
 * Sets up the battle simulation for a test, with the host's log hooks redirected into lists of
 * lines. A test loads a map first, since spawning needs one, then advances time in fixed ticks.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "base/error.h"
#include "base/process_state.h"
#include "battle/world/battle_setup.h"
#include "battle/world/objects/tz_object_manager.h"
#include "battle/world/terrain/tz_terrain.h"
#include "battle/world/world_host.h"
#include "support/fixed/printers.h"
#include "support/world/terrain_sketch.h"

namespace tz {

inline void PrintTo(TzVector2 value, std::ostream* out) { *out << value.ToString(); }

}  // namespace tz

namespace test {

// The simulation without an application. An error line that the test does not take fails it.
class WorldTest : public testing::Test {
 protected:
  using Lines = std::vector<std::string>;

  // Exact in fixed point, so that expectations can be too.
  static constexpr tz::FixedNum kTick = Num(0.125);

  WorldTest() {
    tz::WorldHost& host = tz::WorldHost::Get();
    host.log = host.log_warning = [this](const std::string& line) { log_.push_back(line); };
    host.log_error = [this](const std::string& line) { errors_.push_back(line); };
  }
  // A test that expects errors must empty errors_ with Take before it ends.
  ~WorldTest() override { EXPECT_EQ(errors_, Lines()); }

  void LoadMap(const Sketch& sketch, int zone_radius = 5) {
    map_ = tz::CreateMap();
    BuildTerrain(sketch);
    tz::InstallTerrain(*map_, zone_radius);
    // Drops the lines logged by the loading itself; errors_ is kept, so an error during loading
    // still fails the test.
    log_.clear();
  }

  std::shared_ptr<tz::TzSpriteObj> Spawn(double x, double y, double radius = 0.25,
                                         double weight = 1) {
    return tz::SpawnSprite(*map_,
                           {.position = Vec(x, y), .radius = Num(radius), .weight = Num(weight)});
  }

  void Step(int frames = 1) {
    // frame_ runs on between calls, so time does not restart: Step(2) and then Step() pass 0.125,
    // 0.25 and 0.375.
    for (int i = 0; i < frames; ++i) registry().UpdateAll(++frame_ * kTick, kTick);
  }

  static tz::TzObjectManager& registry() { return tz::TzObjectManager::Instance(); }
  static Lines Take(Lines& lines) { return std::exchange(lines, {}); }

  // Declared first, so it is destroyed last, after the map and the lines.
  base::ProcessScope scope_;
  std::shared_ptr<tz::TzMapObj> map_;
  Lines log_;
  Lines errors_;
  int frame_ = 0;
};

}  // namespace test
