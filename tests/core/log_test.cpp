/*
 * Checks what GLog writes to the day's file in data/logs and what it shows on the terminal.
 * GetLogInfo() gives the logged text and TakeLines() the terminal's lines, so the two can be held
 * against each other. ReleaseLog() closes the log, and lines after it are dropped, so tests that
 * read or prune the files themselves call it first.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <thread>

#include "base/error.h"
#include "base/text.h"
#include "core/log/glog.h"
#include "core/utils/local_time.h"
#include "engine/device/device.h"
#include "support/engine/engine_test.h"

namespace tz {

// Outside the unnamed namespace, so that its frame has a plain name.
struct Culprit {
  // Kept out of line so that it has a stack frame of its own to find. Both calls ask for a stack,
  // which shows that Info() ignores the request.
  [[gnu::noinline]] static void Complain() {
    GLog::Error("broken", true);
    GLog::Info("done", true);
  }
};

namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;

class LogTest : public test::EngineTest {
 protected:
  static std::string Today() { return "l_" + FormatLocalTime("%Y%m%d") + ".txt"; }

  std::vector<std::string> LogFiles() {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(dir() / "data/logs")) {
      names.push_back(file.path().filename());
    }
    // Directory iteration has no fixed order. Sorting goes by bytes, so digits come before letters
    // in the names expected below.
    std::ranges::sort(names);
    return names;
  }
};

TEST_F(LogTest, WritesTheLevelsThatAreOnWithTimeAndTag) {
  GLog::Debug("only in the editor");
  GLog::Info("one");
  GLog::Warning("two");
  // The levels are a set of bits and not a threshold. StartLog() below turns Info on again, so the
  // last line is written.
  GLog::SetLogLevel(LogLevel::Error | LogLevel::Except);
  GLog::Info("hidden");
  GLog::Warning("hidden");
  GLog::Error("");
  GLog::SetLogLevel(LogLevel::None);
  GLog::Error("hidden");
  GLog::Except(base::Error("hidden"));
  GLog::StartLog();
  GLog::Info("three");

  EXPECT_THAT(GLog::GetLogInfo(), MatchesRegex("[0-9]{2}:[0-9]{2}:[0-9]{2} \\[INFO\\]: one\n"
                                               ".{8} \\[WARNING\\]: two\n"
                                               ".{8} \\[ERROR\\]: \n"
                                               ".{8} \\[INFO\\]: three\n"));
  // What went wrong shows on the terminal too, as it stands in the file.
  EXPECT_THAT(TakeLines(), ElementsAre(MatchesRegex(".{8} \\[WARNING\\]: two"),
                                       MatchesRegex(".{8} \\[ERROR\\]: ")));
}

TEST_F(LogTest, EchoesToTheConsoleInTheEditor) {
  engine::Device::Get().is_editor = true;
  GLog::Debug("detail");
  GLog::Error("broken");
  EXPECT_THAT(TakeLines(), ElementsAre(EndsWith(" [DEBUG]: detail"), EndsWith(" [ERROR]: broken")));
  EXPECT_THAT(GLog::GetLogInfo(), HasSubstr(" [DEBUG]: detail\n"));
}

TEST_F(LogTest, TheStackBeginsAtTheCallerAndNeverFollowsAnInfoLine) {
  Culprit::Complain();
  const std::string log = GLog::GetLogInfo();
  EXPECT_THAT(log, ContainsRegex("broken\n\n tz::Culprit.Complain\\(\\)    "
                                 "\\(at [^\n]*log_test.cpp : [1-9][0-9]*\\)\n"));
  EXPECT_THAT(log, EndsWith(" [INFO]: done\n"));
  EXPECT_THAT(TakeLines(), ElementsAre(MatchesRegex(".{8} \\[ERROR\\]: broken")));
}

TEST_F(LogTest, AnExceptionShowsItsMessageAndTheInnermostTrace) {
  try {
    try {
      throw base::Error("inner", "<inner trace>");
    } catch (const base::Error&) {
      // The log joins the outer message to the inner error's trace, which is nearest to where the
      // failure began. The terminal gets the message without a trace.
      std::throw_with_nested(base::Error("outer", "<outer trace>"));
    }
  } catch (const std::exception& error) {
    GLog::Except(error);
  }
  EXPECT_THAT(GLog::GetLogInfo(), HasSubstr(" [EXCEPT]: outer<inner trace>\n\n "));
  EXPECT_THAT(TakeLines(), ElementsAre(MatchesRegex(".{8} \\[EXCEPT\\]: outer")));
}

TEST_F(LogTest, ClosingKeepsEveryLineOfEveryThreadInOrder) {
  constexpr int kThreads = 4;
  constexpr int kLines = 2000;
  GLog::EnsureStarted();
  {
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
      threads.emplace_back([thread] {
        for (int line = 0; line < kLines; ++line) GLog::Info(fmt::format("{} {}", thread, line));
      });
    }
  }
  {
    const std::jthread latecomer([] {
      // How many of these lines reach the file depends on the race. With time and level they have
      // five words, so the check below passes over them.
      for (int line = 0; line < kLines; ++line) GLog::Warning("racing the close");
    });
    GLog::ReleaseLog();
  }
  GLog::ReleaseLog();
  // Had this been written, it would have four words and fail the check, as its last one is no
  // number.
  GLog::Info("0 dropped");

  const std::string log = dir().Read("data/logs/" + Today());
  std::vector<int> next(kThreads);
  for (const std::string_view line : base::Split(log, "\n")) {
    const std::vector<std::string_view> words = base::Split(line, " ");
    if (words.size() != 4) continue;
    // A line that ends in 2 17 has to be the one that thread 2 owes next, so a gap, a repeat or a
    // swap fails.
    ASSERT_EQ(base::Parse<int>(words[3]), next.at(base::Parse<int>(words[2]).value())++);
  }
  EXPECT_THAT(next, testing::Each(kLines));
}

TEST_F(LogTest, ASecondStartAppendsAndPruningKeepsTheNewest) {
  for (const char* day : {"20200103", "20191231", "20200101", "20200104", "20200102"}) {
    dir().Write(fmt::format("data/logs/l_{}.txt", day), "old");
  }
  // Not day files, so neither counted nor deleted.
  for (const char* other : {"zz_notes.txt", "l_2020010.txt", "l_2020010x.txt", "l_20200105.log"}) {
    dir().Write(fmt::format("data/logs/{}", other), "mine");
  }
  GLog::Info("first run");
  Restart();
  GLog::Info("second run");
  GLog::ReleaseLog();

  // Five old days and today make six, so nothing goes. With three allowed, the two latest of the
  // old days stay beside today.
  GLog::ClearLogFile(6);
  EXPECT_EQ(LogFiles().size(), 10);
  GLog::ClearLogFile(3);
  EXPECT_THAT(LogFiles(), ElementsAre("l_2020010.txt", "l_20200103.txt", "l_20200104.txt",
                                      "l_20200105.log", "l_2020010x.txt", Today(), "zz_notes.txt"));
  EXPECT_THAT(dir().Read("data/logs/" + Today()), ContainsRegex("first run\n.*second run\n"));
}

TEST_F(LogTest, GoesOnWithoutAFile) {
  // With a file in the folder's place the log cannot be opened, yet writing, closing and pruning
  // must not throw.
  dir().Write("data/logs", "a file where the folder should be");
  GLog::Info("one");
  GLog::Error("two");
  EXPECT_EQ(GLog::GetLogInfo(), "");
  GLog::ReleaseLog();
  GLog::ClearLogFile(3);
  ExpectLogged("data/logs");
}

TEST(EngineStackTest, KeepsOnlyThePathFromAssetsOn) {
  // The blank line and the frame without a location are dropped, a path without Assets is kept
  // whole, and the last line gains the line break it lacked.
  EXPECT_EQ(GLog::GetEngineStack("Foo.Bar () (at /Users/x/Proj/Assets/Game/Boot:12)\n  \n"
                                 "System.Collections.Generic.List.Add ()\n"
                                 "Other () (at /lib/other:3)"),
            "Foo.Bar () (at /Assets/Game/Boot:12)\nOther () (at /lib/other:3)\n");
}

}  // namespace
}  // namespace tz
