/*
 * Checks the bridge from cells to the engine's scene: view positions and facings, debug boxes and
 * the frame driver. The fixture builds a small terrain of cell size 2 with an offset, and the
 * expected values follow from these. Cells have their level third, while the view has height
 * second. Debug lines belong to one frame, so each drawing is inspected before the next RunFrames.
 */
#include "battle/world/adapters/terrain_view.h"

#include "battle/world/adapters/fixed_debug.h"
#include "battle/world/adapters/local_driver.h"
#include "battle/world/terrain/a_star.h"
#include "battle/world/terrain/tz_terrain.h"
#include "engine/device/time.h"
#include "engine/render/debug_lines.h"
#include "support/engine/engine_test.h"
#include "support/world/terrain_sketch.h"

namespace tz {
namespace {

using engine::Vector3;
using test::Near;

class WorldInScene : public test::EngineTest {
 protected:
  WorldInScene() {
    test::BuildTerrain({"03."}, 2);
    TzTerrain::set_offset({10, 20, 30});
  }

  // The middle of the box with that number, of those drawn in this frame.
  static Vector3 BoxCenter(size_t box) {
    // Each corner of a box ends three of its 12 edges, so the mean of the 24 end points is the
    // middle.
    Vector3 sum;
    for (size_t edge = 0; edge < 12; ++edge) {
      const auto& line = engine::DebugLines::of_this_frame().at(box * 12 + edge);
      sum += line.start + line.end;
    }
    return sum / 24.f;
  }
};

TEST_F(WorldInScene, LevelsBecomeHeights) {
  // Cell (1,2,3) gives x = 10 + 1.5 * 2 = 13, height = 30 + 3.5 * 2 = 37 and depth = 20 + 2.5 * 2
  // = 25. The way back takes its input in cell order, with the level last: (27 - 20) / 2 = 3.5
  // gives y 3, and (35 - 30) / 2 = 2.5 gives level 2.
  EXPECT_TRUE(Near(TerrainView::GetViewPosition(1, 2, 3), {13, 37, 25}));
  EXPECT_TRUE(Near(TerrainView::ViewPositionToCellXYZ({13, 27, 35}), {1, 3, 2}));
  const std::pair<MapCellSide, Vector3> facings[] = {
      {MapCellSide::Left, {-1, 0, 0}}, {MapCellSide::Right, {1, 0, 0}},
      {MapCellSide::Back, {0, 0, -1}}, {MapCellSide::Front, {0, 0, 1}},
      {MapCellSide::Top, {0, 1, 0}},   {MapCellSide::Down, {0, -1, 0}}};
  for (const auto& [side, forward] : facings) {
    EXPECT_TRUE(Near(TerrainView::GetQuaternionBySide(side) * engine::kForward, forward));
  }
}

TEST_F(WorldInScene, DebugBoxesShowCellsMarksAndTheLastPathForOneFrame) {
  const auto search = [] {
    AStar::ConstructPath(*TzTerrain::GetTopCell(0, 0), *TzTerrain::GetTopCell(1, 0), false);
  };
  search();
  TerrainDebug::DebugDrawPath();
  TerrainDebug::DebugSet({{2, 0}, {0, 0}});
  TerrainDebug::DebugDraw();
  EXPECT_EQ(engine::DebugLines::of_this_frame().size(), 3 * 12u);
  // Box 1 is cell (1,0) at its level 3, box 2 the mark on (0,0), drawn at height 0 and not at the
  // cell's level.
  EXPECT_TRUE(Near(BoxCenter(1), {13, 37, 21}));
  EXPECT_TRUE(Near(BoxCenter(2), {11, 0, 21}));

  RunFrames();
  search();
  TerrainDebug::DebugDrawPath();
  EXPECT_TRUE(Near(BoxCenter(0), {13, 10, 21}));
}

TEST_F(WorldInScene, ALocalDriverCarriesTheRemainderOver) {
  RunFrames();
  // A frame holds 1 / 0.39 = 2.56 steps. The running totals 2.56, 5.13 and 7.69 give 2, 5 and 7;
  // dropping the remainder would give 2, 4 and 6.
  LocalDriver driver(engine::Time::delta_time() * 0.39f);
  std::vector<int32_t> last_frames(3);
  for (int32_t& last : last_frames) {
    const auto handler = base::Callback<void(int32_t)>([&](int32_t frame) { last = frame; });
    driver.on_frame().Add(handler);
    driver.FrameDrive();
    // Without the removal, later frames would overwrite the earlier entries.
    driver.on_frame().Remove(handler);
  }
  EXPECT_EQ(last_frames, (std::vector{2, 5, 7}));
  EXPECT_ANY_THROW(LocalDriver(0));
}

}  // namespace
}  // namespace tz
