/*
 * Checks the fixed-point geometry of the battle: regions, collision lines, rotations, outlines and
 * paths. Most tests run a table of inputs with exact or near results, chosen at the edges where
 * inside turns to outside or a distance runs past an end. Some of the shapes keep state between
 * calls, such as a rectangle's placement or a path's samples, so the order of calls matters there.
 */
#include "battle/world/geometry/lines.h"
#include "battle/world/geometry/paths.h"
#include "battle/world/geometry/polygon_regions.h"
#include "battle/world/geometry/round_regions.h"
#include "battle/world/geometry/utils_v2.h"
#include "battle/world/terrain/terrain_cells_logic.h"
#include "support/world/world_test.h"

namespace tz {
namespace {

using test::About;
using test::Num;
using test::Vec;

using Geometry = test::WorldTest;
using Points = std::vector<FixedVec2>;

// The points are offsets from center, and a margin of 0 selects the overload without one. Edges
// differ by shape: a disc excludes its rim, a ring includes both of its own, and the square
// includes only its lower sides. The arc of 90 degrees reaches 45 to each side of its heading, so
// (0.9,1) at about 42 degrees is in and (1.1,1) at about 48 is out. The square is given in world
// coordinates and does not follow center. A margin of 5 does not widen the rectangle.
TEST_F(Geometry, RegionsContainWhatTheirShapeSays) {
  const FixedVec2 center(10, 20);
  const CCricleRegion dot(0), disc(2), everywhere;
  const CSectorRegion half_disc(2, 180);
  const CRingSectorRegion ring(1, 2), arc(0, 2, 90);
  const PolygonRegion square({{10, 20}, {12, 20}, {12, 22}, {10, 22}});
  const RectRegion plank(2, 8);
  const struct {
    const char* what;
    const IRegion& region;
    FixedVec2 header;
    FixedNum margin;
    Points inside;
    Points outside;
  } cases[] = {
      {"dot", dot, {}, 0, {{}}, {Vec(0.01, 0)}},
      {"disc", disc, {}, 0, {Vec(1.99, 0)}, {{2, 0}}},
      {"widened disc", disc, {}, 1, {{2, 0}}, {{3, 0}}},
      {"no radius", everywhere, {}, 0, {{999, 0}}, {}},
      {"sector", half_disc, {3, 0}, 0, {{}, Vec(0.1, 1)}, {{0, 1}, {-1, 0}, {2, 0}}},
      {"sector without heading", half_disc, {}, 0, {{}}, {{1, 0}}},
      {"ring", ring, {}, 0, {{1, 0}, {0, -2}}, {{}, {2, 1}}},
      {"widened ring", ring, {}, 1, {{}, {3, 0}}, {{3, 1}}},
      {"arc", arc, {0, 1}, 0, {Vec(0.9, 1)}, {{}, Vec(1.1, 1)}},
      {"polygon", square, {}, 0, {{}, {1, 1}, {0, 1}, {1, 0}}, {{2, 1}, {1, 2}, {-1, 1}}},
      {"widened polygon", square, {}, 1, {}, {{1, 1}}},
      {"rectangle", plank, {0, 1}, 0, {{}, Vec(0.9, 3.9), Vec(-0.9, -3.9)}, {Vec(1.1, 0)}},
      {"rectangle turned", plank, {1, 0}, 5, {Vec(3.9, 0.9)}, {Vec(0, 1.1)}},
      {"rectangle turned left", plank, {-1, 1}, 0, {{-2, 2}, {2, -2}}, {{2, 2}, {-3, 3}}},
  };
  for (const auto& [what, region, header, margin, inside, outside] : cases) {
    for (const Points* points : {&inside, &outside}) {
      for (const FixedVec2 offset : *points) {
        const bool answer = margin == 0
                                ? region.IsInRegion(center, header, center + offset)
                                : region.IsInRegion(center, header, center + offset, margin);
        EXPECT_EQ(answer, points == &inside) << what << " " << offset.ToString();
      }
    }
  }
}

// IsInRegion also places the rectangle, even a const one, and IsInRect then answers for that
// placement. InitRect without a heading lays the length of 8 along y again, so (10,23), 3 from the
// middle, is inside the half length of 4.
TEST_F(Geometry, ARectangleStaysWhereItWasLastPut) {
  const RectRegion plank(2, 8);
  EXPECT_FALSE(plank.IsInRegion({10, 20}, {1, 0}, {10, 23}));
  EXPECT_TRUE(plank.IsInRect({13, 20}));
  plank.InitRect({10, 20});
  EXPECT_FALSE(plank.IsInRect({13, 20}));
  EXPECT_TRUE(plank.IsInRect({10, 23}));
}

TEST_F(Geometry, LinesTurnACrossingMoveIntoASlide) {
  enum Crossing { kNone, kEnters, kLeaves };
  const SegmentLine segment(2);
  const CircularLine circle(2);
  const struct {
    const ILinear& line;
    FixedVec2 from;
    FixedVec2 step;
    Crossing crossing;
    FixedVec2 becomes;
  } cases[] = {
      {segment, {-2, 3}, {4, -4}, kEnters, Vec(std::sqrt(32), 0)},
      {segment, {1, 1}, {0, -1}, kEnters, {-1, 0}},  // head on, and ending on it
      {segment, {1, -1}, {0, 2}, kLeaves, {-2, 0}},
      {segment, {3, 1}, {0, -2}, kNone, {0, -2}},
      {segment, {2, 1}, {0, -2}, kNone, {0, -2}},  // through an end
      {segment, {1, 0}, {0, -1}, kNone, {0, -1}},
      {circle, {3, 0}, {-1, 0}, kEnters, {0, 1}},
      {circle, {4, 0}, {-4, -1}, kEnters, Vec(0, -std::sqrt(17))},
      {circle, {2, 0}, {1, 0}, kLeaves, {}},
      {circle, {1, 0}, {1, 0}, kNone, {1, 0}},
  };
  for (const auto& [line, from, step, crossing, becomes] : cases) {
    SCOPED_TRACE(from.ToString() + step.ToString());
    // Both calls rewrite the step in place, so each needs its own copy.
    FixedVec2 entering = step;
    FixedVec2 leaving = step;
    EXPECT_EQ(line.GetEnterCollision({}, {4, 0}, from, entering), crossing == kEnters);
    EXPECT_EQ(line.GetLeaveCollision({}, {4, 0}, from, leaving), crossing == kLeaves);
    EXPECT_THAT(crossing == kLeaves ? leaving : entering,
                About(becomes.x.AsDouble(), becomes.y.AsDouble()));
  }
}

TEST_F(Geometry, RotationsTurnTheOffset) {
  // The result is the turned offset from the pivot, not a point: (3,2) lies (1,0) from (2,2),
  // which becomes (0,-1).
  EXPECT_EQ(UtilsV2Rotate::ClockWise({3, 2}, {2, 2}, 90), FixedVec2(0, -1));
  EXPECT_THAT(UtilsV2Rotate::AntiClockWise({2, 0}, 30), About(std::sqrt(3), 1));

  // The barrier's right angles, anticlockwise and back.
  using Barrier = TerrainCellsLogic;
  EXPECT_THAT(Barrier::Rotate({2, 1}, Barrier::n90sin(), Barrier::n90cos()), About(-1, 2));
  EXPECT_THAT(Barrier::Rotate({2, 1}, Barrier::m90sin(), Barrier::m90cos()), About(1, -2));
  // Sine 1 and cosine 0 make a quarter turn anticlockwise, so reordering fourVectors would break
  // this.
  EXPECT_EQ(Barrier::Rotate(Barrier::fourVectors[0], 1, 0), Barrier::fourVectors[3]);
}

TEST_F(Geometry, APolygonOffersTheTriangleTest) {
  // 0.0001 * 2^32 is 429496.7, cut off to 429496. The triangle counts its border as inside: (1,1)
  // lies on the long side and (2,0) is a corner.
  EXPECT_EQ(PolygonRegion::ABS_FLOAT_0.raw(), 429496);
  for (const auto& [point, inside] : {std::pair(FixedVec2(0, 0), true),
                                      {{1, 1}, true},
                                      {{2, 0}, true},
                                      {{1, 2}, false},
                                      {{3, 0}, false}}) {
    EXPECT_EQ(PolygonRegion::IsInTriangle({0, 0}, {2, 0}, {0, 2}, point), inside)
        << point.ToString();
  }
}

TEST_F(Geometry, OutlinesAreDrawnWithHeightAsTheSecondAxis) {
  Lines drawn;
  // The hook refers to the local drawn and must not be called once this test has returned.
  WorldHost::Get().draw_line = [&](const FixedVec3& start, const FixedVec3& end, DebugColor) {
    drawn.push_back(start.ToString() + end.ToString());
  };
  PolygonRegion({{1, 2}, {3, 4}, {5, 2}}).DrawRegion(nullptr, {}, {}, 9);
  SegmentLine(2).DrawLine({1, 1}, {0, 1}, 7, {});
  // The polygon closes with an edge back to its first point. The 7 passed to DrawLine becomes the
  // second coordinate, while the polygon's edges lie at 0 despite the 9.
  EXPECT_EQ(drawn, (Lines{"(1, 0, 2)(3, 0, 4)", "(3, 0, 4)(5, 0, 2)", "(5, 0, 2)(1, 0, 2)",
                          "(1, 7, 1)(1, 7, 3)"}));
}

TEST_F(Geometry, ACurveIsFollowedByDistance) {
  BezierV2Path path({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, 10);
  EXPECT_THAT(path.length(), About(5));
  FixedVec2 point;
  FixedVec2 tangent;
  // Distances are clamped to the path: -1 gives the start and 9 the end at 5. The tangent is not a
  // unit vector; 0.5 is the length 5 over 10 samples.
  for (const auto& [distance, x] : {std::pair(-1.0, 0.0), {2.7, 2.7}, {9.0, 5.0}}) {
    EXPECT_TRUE(path.GetPoint(Num(distance), point, tangent));
    EXPECT_THAT(point, About(x, 0));
    EXPECT_THAT(tangent, About(0.5, 0));
  }
  // Sampling with no steps leaves nothing to follow, and GetPoint reports that by returning false.
  for (const int too_few : {0, -1}) {
    path.Sample(too_few);
    EXPECT_FALSE(path.GetPoint(1, point, tangent));
  }
  EXPECT_THROW(BezierV2Path(Points(5), 10), base::Error);

  const BezierV3Path arch({{}, {32, 0, 0}, {0, 32, 0}, {0, 0, 32}, {-64, 0, 0}, {0, 0, 32}}, 1);
  // Halfway, the six points weigh 1, 5, 10, 10, 5 and 1 parts of 32. So x = (5 * 32 - 5 * 64) / 32
  // = -5, y = 10 and z = 10 + 1 = 11.
  EXPECT_EQ(arch.Solve(Num(0.5)), FixedVec3(-5, 10, 11));
}

TEST_F(Geometry, AStraightPathStopsAtItsEnds) {
  const StraightV3Path path({1, 0, 0}, {1, 0, 8});
  FixedVec3 point;
  FixedVec3 tangent;
  // Distances before the start or past the end stay on the end points, and the tangent is the
  // whole way from start to end, not normalized.
  for (const auto& [distance, z] : {std::pair(-1, 0), {3, 3}, {12, 8}}) {
    path.GetPoint(distance, point, tangent);
    EXPECT_EQ(point, FixedVec3(1, 0, z));
    EXPECT_EQ(tangent, FixedVec3(0, 0, 8));
  }
}

}  // namespace
}  // namespace tz
