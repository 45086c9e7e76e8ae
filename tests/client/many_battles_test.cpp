#include <gmock/gmock.h>
#include <malloc.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "assets/registry/res_pool.h"
#include "battle/view/entity_render.h"
#include "core/frame/tz_timer.h"
#include "engine/object/object_registry.h"
#include "host/lua_manager.h"
#include "launcher/shell.h"
#include "support/engine/engine_test.h"
#include "support/pack/content.h"

namespace tz {
namespace {

// AddressSanitizer is slow and holds freed memory back; it looks for leaks in its own way.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kInstrumented = true;
#else
constexpr bool kInstrumented = false;
#endif

double ResidentBytes() {
  malloc_trim(0);
  double size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

class ManyBattlesTest : public test::EngineTest {
 protected:
  static script::Value Call(const char* function, const char* argument = "") {
    return LuaManager::Instance().GetFunction(function).Call(argument);
  }

  void Visit(const char* stage, float seconds) {
    Call("Go", stage);
    for (int frames = 0; Call("Stage") != stage; ++frames) {
      ASSERT_LT(frames, 1000);
      RunFrames();
    }
    RunSeconds(seconds);
  }

  void PlayBattle() {
    Visit("battle", 2);
    Visit("lobby", 1.5f);
    for (const char* notice : {"mapdata", "OnSceneLoaded", "astar"})
      TakeLines(notice);  // or they pile up
  }

  static std::map<std::string, size_t> Counts() {
    return {{"engine objects", engine::ObjectRegistry::Get().live_count()},
            {"entities", EntityRender::GetEntityCount()},
            {"bundles", ResPool::Instance().GetResPool().size()},
            {"timers", TzTimer::Instance().timer_count()}};
  }
};

TEST_F(ManyBattlesTest, NothingPilesUp) {
  mallopt(M_ARENA_MAX, 1);                // one that malloc_trim can give back
  prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);  // or resident memory would move in steps of 2 MiB
  test::Content().Sample().Install();
  LoadFirstScene();
  ASSERT_TRUE(RunUntil([] { return LuaManager::Instance().HasGameStart(); }));
  LuaManager::Instance().SafeDoString(R"(
    local Stages = require("Common.Stages")
    Go = Stages.Go
    function print() end
    function Stage() return Stages.name end
    function Kilobytes() for _ = 1, 4 do collectgarbage() end return collectgarbage("count") end)");
  RunSeconds(2);

  PlayBattle();
  PlayBattle();
  const double lua_memory = Call("Kilobytes").As<double>();
  const auto counts = Counts();

  std::vector<double> resident = {ResidentBytes()};
  for (int battle = 2; battle < (kInstrumented ? 6 : 200); ++battle) {
    PlayBattle();
    resident.push_back(ResidentBytes());
  }
  // The bridge's table of objects keeps the room it once needed, which depends on when the
  // collector ran. One battle's objects that stayed each time would be megabytes.
  EXPECT_LT(Call("Kilobytes").As<double>(), lua_memory + 256);
  EXPECT_EQ(Counts(), counts);
  if (kInstrumented) return;

  // The allocator's spare pages come and go, so twenty battles stand for each end of the run.
  const double first = *std::max_element(resident.begin(), resident.begin() + 20);
  const double last = *std::min_element(resident.end() - 20, resident.end());
  EXPECT_LT(last, first * 1.02);
}

}  // namespace
}  // namespace tz
