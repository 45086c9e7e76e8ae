/*
 * Pins down the conventions of the math code: the order of turns, the results for directions
 * without a clear answer, and the hex forms of colours.
 */
#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "support/engine/engine_test.h"

namespace engine {
namespace {

using test::Near;

TEST(Math, TurnsFollowTheEngineConventions) {
  EXPECT_TRUE(Near(AngleAxis(90, kUp) * kForward, kRight));
  // z first, then x, then y: right goes up, then forward, then right again.
  EXPECT_TRUE(Near(Euler(90, 90, 90) * kRight, kRight));
  EXPECT_TRUE(Near(Euler(90, 0, 90) * kRight, kForward));
  // The scale comes first, then the turn, then the move: (0, 0, 1) becomes (0, 0, 2), (2, 0, 0)
  // and (3, 0, 0).
  EXPECT_TRUE(Near(MultiplyPoint(Trs({1, 0, 0}, Euler(0, 90, 0), {2, 2, 2}), kForward), {3, 0, 0}));
}

TEST(Math, EulerAnglesDescribeTheSameTurn) {
  EXPECT_TRUE(Near(EulerAngles(Euler(-10, 200, 30)), {350, 200, 30}, 1e-3f));
  // With x at 90 or -90 degrees, y and z turn about the same axis and many angles fit, so the
  // turns are compared. A quaternion and its negative are the same turn.
  for (const Vector3& angles : {Vector3(90, 40, 10), Vector3(-90, 40, 10), Vector3(120, 0, 0)}) {
    EXPECT_TRUE(Approximately(Euler(EulerAngles(Euler(angles))), Euler(angles)) ||
                Approximately(-Euler(EulerAngles(Euler(angles))), Euler(angles)));
  }
}

TEST(Math, DegenerateDirectionsGiveNumbers) {
  EXPECT_EQ(LookRotation({}), Quaternion());
  for (const Vector3& direction : {kUp, -kUp, -kForward, Normalized(Vector3(1, 2, 3))}) {
    EXPECT_TRUE(Near(LookRotation(direction) * kForward, direction));
    EXPECT_TRUE(Near(FromToRotation(kForward, direction) * kForward, direction));
  }
  // The length is blended too: halfway between 1 and 3 is 2, and at 45 degrees each part is the
  // root of 2.
  EXPECT_TRUE(Near(Slerp(kForward, kRight * 3.0f, 0.5f), {std::sqrt(2.0f), 0, std::sqrt(2.0f)}));
  EXPECT_NEAR(Dot(Slerp(kForward, -kForward, 0.5f), kForward), 0, 1e-5);
  EXPECT_TRUE(Near(Slerp({}, kUp, 2), kUp));
}

TEST(Math, ColoursParseFromHex) {
  EXPECT_EQ(Color::FromHex("#ff000033"), Color(1, 0, 0, 0.2f));
  EXPECT_EQ(Color::FromHex("#0F0"), Color(0, 1, 0));
  // The last one has a valid length, but a sign is no hex digit.
  for (const char* bad : {"", "ff0000", "#ff00g0", "#12345", "#-10000"}) {
    EXPECT_FALSE(Color::FromHex(bad)) << bad;
  }
}

}  // namespace
}  // namespace engine
