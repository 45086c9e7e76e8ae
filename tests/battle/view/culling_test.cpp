/*
 * Checks which cells and sprites are reported as shown or hidden while the viewed area moves,
 * either set directly or led by the camera. The fixture turns each report into a short piece of
 * text, kept in order, and mirrors the cells in a set that can be compared with a window worked
 * out by brute force. Reports wait in UtilsPipline and a frame delivers only some of them, so most
 * tests drain the queue before they compare.
 */
#include <fmt/core.h>

#include <random>
#include <set>

#include "battle/models/lighting/reflor_render.h"
#include "battle/view/camera/camera_manager.h"
#include "battle/view/camera/camera_strategies.h"
#include "battle/view/render_area_adapt.h"
#include "battle/world/objects/tz_map_obj.h"
#include "battle/world/objects/tz_object_manager.h"
#include "core/frame/utils_pipline.h"
#include "support/battle/view_test.h"

namespace tz {
namespace {

using test::PutSprite;
using Battle = BattleSceneAdapt;
using Place = std::pair<int, int>;

class CullingTest : public test::ViewTest {
 protected:
  void Start(int width, int length) {
    StartBattle(test::FlatSketch(width, length));
    // Indexing "-+" with `shown` picks the sign, so a report reads "+id/type" for a sprite and
    // "+x,y" for a cell.
    RenderAreaAdapt::SetSpriteRenderCallback(
        [this](int shown, int id, int type) {
          log_ += fmt::format("{}{}/{} ", "-+"[shown], id, type);
        },
        [this](int shown, int x, int y, int) {
          log_ += fmt::format("{}{},{} ", "-+"[shown], x, y);
          // Showing a cell that is already shown, or hiding one that is not, fails here at once,
          // whatever the test itself compares.
          EXPECT_TRUE(shown ? cells_.emplace(x, y).second : cells_.erase({x, y})) << log_;
        });
    width_ = width;
    length_ = length;
  }

  std::string TakeReports() {
    UtilsPipline::Instance().Update(0, 100);
    return std::exchange(log_, {});
  }

  // A radius of -1 gives an empty window, since no distance is that small, and cells beyond the
  // grid are left out.
  std::set<Place> Window(int center_x, int center_y, int radius_x, int radius_y) const {
    std::set<Place> places;
    for (int x = 0; x < width_; ++x) {
      for (int y = 0; y < length_; ++y) {
        if (abs(x - center_x) <= radius_x && abs(y - center_y) <= radius_y) places.emplace(x, y);
      }
    }
    return places;
  }

  std::string log_;
  std::set<Place> cells_;
  int width_ = 0, length_ = 0;
};

TEST_F(CullingTest, AMovingWindowReportsColumnsThenRowsHidingFirst) {
  Start(10, 10);
  Battle::SetCellRenderArea(5, 5, 1, 1);
  EXPECT_EQ(TakeReports(), "+4,4 +4,5 +4,6 +5,4 +5,5 +5,6 +6,4 +6,5 +6,6 ");
  // The centre is the same as before, so the larger radius is ignored.
  Battle::SetCellRenderArea(5, 5, 3, 3);
  EXPECT_EQ(TakeReports(), "");
  Battle::SetCellRenderArea(6, 6, 1, 1);
  EXPECT_EQ(TakeReports(), "-4,4 -4,5 -4,6 +7,5 +7,6 +7,7 -5,4 -6,4 +5,7 +6,7 ");
  Battle::SetCellRenderArea(5, 5, 1, 1);
  EXPECT_EQ(TakeReports(), "-7,5 -7,6 -7,7 +4,4 +4,5 +4,6 -5,7 -6,7 +5,4 +6,4 ");
}

TEST_F(CullingTest, AnyWindowAfterAnyOtherShowsExactlyItsCells) {
  Start(7, 5);
  std::mt19937 random(3);
  const auto from = [&](int low, int high) { return low + int(random() % (high - low + 1)); };
  // A centre outside the range drawn below, so that the first one is not skipped. Repeated centres
  // are skipped because the area would keep its old radius while Window used the new one.
  Place last(-9, -9);
  for (int i = 0; i < 500; ++i) {
    const Place center = i % 5 == 0 ? Place(0, 0) : Place(from(-3, 9), from(-3, 7));
    if (center == std::exchange(last, center)) continue;
    const int radius_x = from(-1, 4), radius_y = from(-1, 4);
    Battle::SetCellRenderArea(center.first, center.second, radius_x, radius_y);
    TakeReports();
    ASSERT_EQ(cells_, Window(center.first, center.second, radius_x, radius_y)) << i;
  }
  // From this centre the window reaches back to exactly x = 0, while centre plus radius does not
  // fit into an int. All 7 * 5 cells have to be shown.
  Battle::SetCellRenderArea(INT_MAX, 1, INT_MAX, INT_MAX);
  TakeReports();
  EXPECT_EQ(cells_.size(), 35u);
}

TEST_F(CullingTest, OverARandomWalkOfTheCameraTheShownCellsAreTheWindows) {
  Start(12, 12);
  CameraManager& manager = CameraManager::Instance();
  manager.SetCameraPosition(0, 0, 0, 0, 8, -4, false, 3, 2);
  std::mt19937 random(5);
  int x = 0, y = 0;
  for (int i = 0; i < 300; ++i) {
    x = std::clamp(x + int(random() % 5) - 2, -2, 13);
    y = std::clamp(y + int(random() % 5) - 2, -2, 13);
    manager.SetFollowTruckStrategy(x, y, 0, 0.0f, 8.0f, -4.0f, 0.0f, false);
    RunFrames();
    if (i % 10 != 0) continue;  // in between, moves overtake the waiting reports
    TakeReports();
    ASSERT_EQ(cells_, Window(x, y, 3, 2)) << i;
  }
}

TEST_F(CullingTest, CellsArriveAFewEachFrameAndNoneAfterTheBattle) {
  Start(20, 20);
  Battle::SetCellRenderArea(10, 10, 3, 2);
  RunFrames();
  EXPECT_EQ(cells_.size(), 8u);
  Battle::SetCellRenderArea(10, 11, 5, 5);
  RunFrames();
  EXPECT_EQ(cells_.size(), 121u - 50);
  // The 50 cells still waiting are dropped with the battle.
  Battle::Destroy();
  RunFrames(10);
  EXPECT_EQ(cells_.size(), 121u - 50);
}

TEST_F(CullingTest, CellsInViewHaveLightingPointsAsFarAsTheGridGoes) {
  Start(103, 1);
  ReflorRender::EnbleLight(true);
  Battle::SetCellRenderArea(100, 0, 2, 1);
  EXPECT_EQ(TakeReports(), "+98,0 +99,0 +100,0 +101,0 +102,0 ");
  Battle::SetCellRenderArea(101, 0, 2, 1);
  TakeReports();
  EXPECT_FALSE(ReflorRender::mesh_meshor().Get(98, 0));
  EXPECT_TRUE(ReflorRender::mesh_meshor().Get(99, 0));
}

TEST_F(CullingTest, SpritesEnterInTheMapsOrderAndLeaveInTheOrderTheyWereShown) {
  Start(20, 20);
  PutSprite(13.5, 10.5, 7);
  PutSprite(10.5, 10.5);
  PutSprite(12.5, 12.5);
  // The circle is centred on the middle of its cell, (10.5, 10.5). Sprite 1 is exactly 3 away and
  // stays out, sprite 3 is 2.83 away and is in. Unlike the cell window, the circle accepts a new
  // radius at an unchanged centre, as the last call shows.
  Battle::SetSpriteRenderArea(10, 10, 3, 0);
  EXPECT_EQ(TakeReports(), "+2/0 +3/0 ") << "the rim is outside";
  Battle::SetSpriteRenderArea(11, 10, 3, 0);
  EXPECT_EQ(TakeReports(), "+1/7 ");
  Battle::SetSpriteRenderArea(11, 10, 0, 0);
  EXPECT_EQ(TakeReports(), "-2/0 -3/0 -1/7 ");
}

TEST_F(CullingTest, TheMapReportsSpritesThatComeAndGoBetweenTwoCircles) {
  Start(20, 20);
  Battle::SetSpriteRenderArea(5, 5, 3, 0);
  const auto stays = PutSprite(5, 5), strays = PutSprite(6, 6);
  PutSprite(15, 15);
  LogicStep();
  EXPECT_EQ(TakeReports(), "+1/0 +2/0 ");

  // Sprite 2 is already outside the circle when it is removed, so the map's step reports only
  // sprite 1. Number 2 is hidden when the circle next moves, after the new arrival.
  strays->MoveToPosition({15, 15});
  for (const auto& sprite : {stays, strays}) TzObjectManager::Instance().RemoveTzObject(*sprite);
  LogicStep();
  EXPECT_EQ(TakeReports(), "-1/0 ");
  Battle::SetSpriteRenderArea(15, 15, 3, 0);
  EXPECT_EQ(TakeReports(), "+3/0 -2/0 ");
}

TEST_F(CullingTest, TheCameraMovesTheCircleFourTimesASecondAndTheWindowByWholeCells) {
  Start(20, 20);
  CameraManager& manager = CameraManager::Instance();
  const auto look_at = [&](float x) {
    manager.ReplaceTruckStrategy(
        "",
        std::make_shared<TargetCameraStrategy>(engine::Vector3(x + 0.5f, 8, 5.5f), -engine::kUp),
        0);
    RunFrames();
    return TakeReports();
  };
  const auto walker = PutSprite(15, 15);
  LogicStep();
  manager.SetCameraPosition(4, 5, 0, 0, 8, 0, false, 1, 1);
  // The terminating zero that sizeof counts stands for the space after each report.
  EXPECT_EQ(TakeReports().size(), 9 * sizeof("+1,1"));
  EXPECT_EQ(look_at(4.4f), "");
  walker->MoveToPosition({5, 5});
  // The camera is now 0.9 of a cell from the window's centre, and the window waits for a whole
  // one.
  EXPECT_EQ(look_at(4.9f), "");
  EXPECT_EQ(look_at(5), "-3,4 -3,5 -3,6 +6,4 +6,5 +6,6 ");
  // With the three frames of look_at this makes 14, just short of the 15 in a quarter of a second.
  // No logic step follows the walker's move, so only the circle's own timer can report it.
  RunFrames(11);
  EXPECT_EQ(TakeReports(), "");
  RunFrames(2);
  EXPECT_EQ(TakeReports(), "+1/0 ");
}

}  // namespace
}  // namespace tz
