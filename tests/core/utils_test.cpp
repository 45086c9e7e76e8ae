/*
 * Exercises the small helpers of the game's core: searches in the object tree, guarded callbacks,
 * plane geometry, fixed-point vectors, text conversion, dice and deep copies. The tests are
 * independent of each other. Those that need scene objects or the log use the engine fixture,
 * while pure calculations run as plain tests.
 */
#include <gmock/gmock.h>

#include "base/error.h"
#include "core/config/system_config.h"
#include "core/utils/basic_tools.h"
#include "core/utils/coroutine_runner.h"
#include "core/utils/fixed_extensions.h"
#include "core/utils/function_misc.h"
#include "core/utils/geometry_util.h"
#include "core/utils/utils_game_obj.h"
#include "engine/ui/rect_transform.h"
#include "support/engine/engine_test.h"

namespace tz {
namespace {

using engine::GameObject;
using engine::Vector3;
using test::Near;
using testing::ElementsAre;

using UtilsTest = test::EngineTest;

GameObject& AddChild(GameObject& parent, const std::string& name) {
  GameObject& child = GameObject::Create(name);
  child.transform().SetParent(parent.transform());
  return child;
}

TEST_F(UtilsTest, TheSearchesDifferInOrderAndSeeInactiveObjects) {
  using Marker = Coroutine_Runner;
  // The tree has two objects named "twin": `deep` under `first`, and `late` directly under the
  // root. Only `first` has no marker.
  GameObject& root = GameObject::Create("root");
  GameObject& first = AddChild(root, "first");
  GameObject& deep = AddChild(first, "twin");
  GameObject& late = AddChild(root, "twin");
  Marker& on_root = UtilsGameObj::CheckComponent<Marker>(root);
  Marker& on_deep = UtilsGameObj::CheckComponent<Marker>(deep);
  Marker& on_late = UtilsGameObj::CheckComponent<Marker>(late);
  deep.SetActive(false);

  // The search by name goes depth first, so it meets `deep` before `late`, although `late` is
  // nearer to the root.
  EXPECT_EQ(&UtilsGameObj::GetGameObjChild(root, "twin"), &deep);
  // A name that is not found gives back the starting object and not null, so a caller cannot tell
  // a miss by a null check.
  EXPECT_EQ(&UtilsGameObj::GetGameObjChild(root, "absent"), &root);
  // The starting object's own marker does not count, or this would be `on_root`.
  EXPECT_EQ(UtilsGameObj::GetComponentInAllChild<Marker>(root.transform()).get(), &on_deep);
  // This search looks only at direct children: `first` has no marker, so the answer is `late`.
  EXPECT_EQ(UtilsGameObj::GetComponentInChild<Marker>(root.transform()).get(), &on_late);
  EXPECT_FALSE(UtilsGameObj::GetComponentInChild<Marker>(late.transform()));
  // The search upward passes `first`, which has no marker, and ends at its parent.
  EXPECT_EQ(UtilsGameObj::GetComponentBackTracing<Marker>(first).get(), &on_root);
  EXPECT_EQ(&UtilsGameObj::CheckComponent<Marker>(root), &on_root);
}

TEST_F(UtilsTest, WorldCornersAreLeftRightBottomTop) {
  GameObject& panel = GameObject::Create();
  EXPECT_THROW(UtilsGameObj::GetWorldCorners(panel), base::Error);
  auto& rect = panel.AddComponent<engine::RectTransform>();
  rect.set_size_delta({20, 10});
  rect.set_local_scale({2, 2, 2});
  rect.set_position({100, 50, 0});
  // 20 by 10 at a scale of 2 is 40 by 20, centred on (100, 50): x runs from 80 to 120 and y from
  // 40 to 60.
  EXPECT_EQ(UtilsGameObj::GetWorldCorners(panel), engine::Vector4(80, 120, 40, 60));
}

TEST_F(UtilsTest, GuardedCallsKeepTheirErrorsToThemselves) {
  // An empty function is skipped without an error.
  FunctionMisc::SecurityRunFunc(std::function<void()>());
  FunctionMisc::SecurityRunFunc([](int a, int b) { base::Throw("got {} {}", a, b); }, 1, 2);
  ExpectLogged("LoadCallBack Exception:got 1 2\n");

  const base::Action fail = [] { FunctionMisc::ThrowError("broken"); };
  EXPECT_TRUE(FunctionUtil::DoFunc([] {}));
  EXPECT_FALSE(FunctionUtil::DoFunc(nullptr));
  EXPECT_FALSE(FunctionUtil::DoFunc(fail));
  // In debug mode the same failing action is no longer turned into false: its error reaches the
  // caller.
  SystemConfig::Init(R"({"DebugMode": true})");
  EXPECT_THROW(FunctionUtil::DoFunc(fail), base::Error);
}

TEST(GeometryTest, TurnsAndHeadingsGoFromZTowardX) {
  // Seen from the centre the point is at (0, 5, 2). A quarter turn takes z to x and keeps the
  // height, giving (2, 5, 0), which is (3, 5, 1) in the world.
  EXPECT_TRUE(Near(UtilsGameObj::RotateRound({1, 5, 3}, {1, 0, 1}, engine::kUp, 90), {3, 5, 1}));
  // The headings stand in the order of their sectors, 45 degrees apart. Height must not matter,
  // hence the 9. The last one is a hair short of a full turn: in floats 360 minus that hair is 360
  // again, and 360 / 45 would be a sector 8 that does not exist.
  const Vector3 compass[] = {{0, 0, 1},  {1, 0, 1},   {1, 9, 0},  {1, 0, -1},
                             {0, 0, -1}, {-1, 0, -1}, {-1, 0, 0}, {-1e-30f, 0, 1}};
  for (int sector = 0; sector < 8; ++sector) {
    EXPECT_EQ(GeometryUtil::GetDir(compass[sector]), sector);
  }
  // Negating a zero vector gives negative zeros, for which atan2 would answer minus pi instead of
  // 0.
  EXPECT_EQ(GeometryUtil::GetDir(-Vector3()), 0);
  // The way between the points is (0, 3, 4), of length 5.
  EXPECT_TRUE(Near(GeometryUtil::GetDir({1, 1, 1}, {1, 4, 5}), {0, 0.6f, 0.8f}));
}

TEST(FixedExtensionsTest, KeepsTheAxesAndRoundsThousandthsDown) {
  int x = 0;
  int y = 0;
  FixedExtensions::ToLua(FixedVec2::FromLua(3, -3), x, y);
  // Rounding goes down and not toward zero, so -3 comes back as -4 while 3 stays 3.
  EXPECT_EQ(std::pair(x, y), std::pair(3, -4));
  const Vector3 exact(1.5f, -2.25f, 7);
  EXPECT_EQ(FixedExtensions::ToVector(FixedExtensions::ToFixedVec3(exact)), exact);
  EXPECT_EQ(FixedExtensions::ToVector(FixedVec2{2, 3}), Vector3(2, 3, 0));
}

TEST_F(UtilsTest, SeparatedTextConvertsBothWays) {
  // Neighbouring separators and one at the end give empty pieces; none are dropped.
  EXPECT_THAT(BasicTools::split("a||b|", '|'), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(BasicTools::ChangeStringToListInt("1; -2", ';'), ElementsAre(1, -2));
  EXPECT_EQ(BasicTools::ChangeListFloatToString({0.1f, 2}, ';'), "0.1;2");
  // Pieces after the third are ignored and need not be numbers. Empty text is the zero vector, but
  // two pieces are an error.
  EXPECT_EQ(BasicTools::ChangeStringToVector3("1,2.5,3,rest"), Vector3(1, 2.5f, 3));
  EXPECT_EQ(BasicTools::ChangeStringToVector3(""), Vector3());
  EXPECT_EQ(BasicTools::ChangeStringToColor("0 0 1 0.5", ' ').a, 0.5f);
  EXPECT_THROW(BasicTools::ChangeStringToVector3("1,2"), base::Error);
  EXPECT_THROW(BasicTools::ChangeStringToIntArray("1,1.5", ','), base::Error);

  // Failure is an empty optional and a logged message here, not an exception.
  EXPECT_EQ(BasicTools::changeStringToListFloat({}), std::nullopt);
  ExpectLogged("此字符串非法 at Tools.changeStringToInt");
}

TEST_F(UtilsTest, ARollSucceedsAtItsRateAndNeverAtZero) {
  const auto wins = [](float rate) {
    int count = 0;
    for (int i = 0; i < 10'000; ++i) count += BasicTools::randomRate(rate, 4);
    return count;
  };
  EXPECT_EQ(wins(0), 0);
  // With 4 steps a rate counts in quarters: 0.6 * 4 is 2.4, of which 2 steps win, so half of the
  // rolls succeed and not 6,000. The tolerance is ten standard deviations, sqrt(10,000 / 4) being
  // 50.
  EXPECT_NEAR(wins(0.6f), 5000, 500);
  EXPECT_EQ(wins(1), 10'000);
}

TEST(BasicToolsTest, ConvertsLocalTimesAndCopiesDeeply) {
  const std::time_t moment = 1'720'000'000;
  std::tm local{};
  // The fields are in the machine's own time zone, and the conversion must undo just that, so the
  // test holds in any zone.
  EXPECT_EQ(BasicTools::ConvertDateTimeInt(*localtime_r(&moment, &local)), moment);

  using Table = std::map<std::string, std::vector<int>>;
  const Table table = {{"a", {1, 2}}};
  EXPECT_EQ(*BasicTools::DeepCopy(&table), table);
  EXPECT_EQ(BasicTools::DeepCopy<Table>(nullptr), nullptr);
}

}  // namespace
}  // namespace tz
