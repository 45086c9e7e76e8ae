/*
 * Runs a script's test rooms at staggered times. Start loads the script, calls start_test and
 * launches a Testing routine per room, which waits, calls begin_test and hands over to the base
 * class's Fixed loop. Update ticks the shared environment and calls update_test.
 */
#include "host/stress/room_stress_test.h"

#include "engine/application.h"
#include "engine/device/console.h"
#include "engine/object/type_builder.h"
#include "host/lua_manager.h"

namespace tz {
namespace {

// A type of its own gives this interpreter its own slot in ProcessState.
struct SharedEnvironment : script::Interpreter {};

script::Interpreter& Environment() { return base::ProcessState<SharedEnvironment>::Get(); }

}  // namespace

ENGINE_TYPE(RoomStressTest, "RoomStressTest") {
  type.Field<&Self::total_room_nums_>("m_totalRoomNums");
  type.Field<&Self::each_room_nums_>("m_eachRoomNums");
}

void RoomStressTest::Start() {
  engine::Application::set_run_in_background(true);
  try {
    update_test_ = LoadScript(Environment()).Get("update_test");
    start_test_.Call();
  } catch (const std::exception& error) {
    // A script error is logged and goes no further, so the rooms below still start.
    engine::Console::Error(ScriptErrorText(error));
  }
  StartTest();
}

void RoomStressTest::StartTest() {
  const int count = CheckedCount(total_room_nums_);
  // Ids count from 1. A count of zero or less starts no room.
  for (int id = 1; id <= count; ++id) StartRoutine(Testing(id));
}

engine::Routine RoomStressTest::Testing(int test_id) {
  co_await engine::Seconds(2.0f * static_cast<float>(test_id));
  BeginTest(test_id);
  StartRoutine(Fixed(test_id));
}

void RoomStressTest::Update() {
  Environment().Tick();
  update_test_.Call();
}

void RoomStressTest::OnDestroy() { start_test_ = begin_test_ = fixed_test_ = nullptr; }

}  // namespace tz
