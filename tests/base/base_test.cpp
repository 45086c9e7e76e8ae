/*
 * Tests the base helpers one by one: process-wide state, events, enum names, number conversion and
 * file handling. The cases concentrate on limits and on objects that disappear while in use. They
 * share no state apart from a string that records the order of destruction.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>

#include "base/enum_names.h"
#include "base/error.h"
#include "base/event.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/process_state.h"
#include "base/text.h"
#include "support/base/temp_dir.h"

namespace base {
namespace {

using testing::ElementsAre;

std::string ended;

// The character makes each instantiation a type of its own, so each gets separate process state.
template <char kName>
struct Noted {
  ~Noted() { ended += kName; }
  int value = 0;
};

TEST(ProcessState, EndsInReverseOrderAndStartsCleanInTheNextScope) {
  for (int run = 0; run < 2; ++run) {
    ended.clear();
    {
      ProcessScope scope;
      // A 0 in the second run too shows that the value was built anew rather than kept from the
      // first scope.
      EXPECT_EQ(ProcessState<Noted<'a'>>::Get().value++, 0);
      ProcessState<Noted<'b'>>::Get();
    }
    EXPECT_EQ(ended, "ba");
  }
}

TEST(Event, HandlerMayDestroyTheEventAndItself) {
  auto event = std::make_unique<Event<int>>();
  std::vector<std::string> calls;
  const Event<int>::Handler removed = [&](int) { calls.push_back("removed"); };
  // The handler destroys the event that is calling it, then reads its own captured string. Its
  // closure must therefore outlive the event, and the handler after it must still run with 7.
  event->Add([&, name = std::string(40, 'x')](int) {
    event.reset();
    calls.push_back(name.substr(0, 1));
  });
  event->Add(removed);
  event->Add([&](int n) { calls.push_back(std::to_string(n)); });
  event->Remove(removed);
  (*event)(7);
  EXPECT_THAT(calls, ElementsAre("x", "7"));
}

TEST(Event, OneMovedFromIsEmptyAndTakesNewHandlers) {
  std::vector<int> calls;
  Event<int> first;
  first.Add([&](int n) { calls.push_back(n); });
  Event<int> second = std::move(first);
  EXPECT_EQ(first.size(), 0u);
  first(1);
  first.Add([&](int n) { calls.push_back(n * 10); });
  first(2);
  // The handler added after the move belongs to first alone: first(2) gives 20, second(3) gives 3,
  // and first(1) gave nothing.
  second(3);
  EXPECT_THAT(calls, ElementsAre(20, 3));
}

// The values have a gap, so names cannot be looked up by position.
enum class Side { Left = 1, Right = 4 };
ENUM_NAMES(Side, Left, Right);

TEST(EnumNames, MapsBothWays) {
  EXPECT_EQ(NameOf(Side::Right), "Right");
  EXPECT_EQ(NamesOf(Side()).ValueOf("Left"), 1);
  EXPECT_EQ(NamesOf(Side()).ValueOf("Up"), std::nullopt);
}

TEST(Numbers, ConvertAndParseAtTheLimits) {
  // Conversion cuts toward zero, stops at the type's limits and turns NaN into 0.
  EXPECT_EQ(ToInt(-1.9), -1);
  EXPECT_EQ(ToInt(3e9), INT32_MAX);
  EXPECT_EQ(ToInt<int64_t>(-INFINITY), INT64_MIN);
  EXPECT_EQ(ToInt(NAN), 0);
  EXPECT_EQ(Parse<int>(" +12\r"), 12);
  // The last entry is one more than INT32_MAX; it is refused, not clamped as ToInt would.
  for (const char* bad : {"", "+-1", "1.5", "1x", "2147483648"}) {
    EXPECT_EQ(Parse<int>(bad), std::nullopt) << bad;
  }
}

TEST(Files, FailedReplaceLeavesNoDraft) {
  test::TempDir dir;
  dir.Write("taken/file", "old");
  // The target is a folder with a file in it, so the replacement fails. The single entry left is
  // that folder, which means no draft stayed beside it.
  EXPECT_THROW(ReplaceFile(dir / "taken", "new"), Error);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  ReplaceFile(dir / "taken/file", "new");
  EXPECT_EQ(dir.Read("taken/file"), "new");
}

TEST(Files, NamesThatCouldLeaveTheirFolderAreRefused) {
  EXPECT_TRUE(IsContainedName("ui/主城/a b.ab"));
  for (const char* bad : {"", "/etc/passwd", "a/../../b", "a\\b", "a\nb"}) {
    EXPECT_FALSE(IsContainedName(bad)) << bad;
  }
}

}  // namespace
}  // namespace base
