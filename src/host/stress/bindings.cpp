/*
 * Attaches help texts to the fields of the stress drivers for the script side. The names are those
 * that the drivers' ENGINE_TYPE blocks register, not the C++ members, so a renamed field has to
 * change in both places.
 */
#include "host/stress/room_stress_test.h"
#include "host/stress/stress_driver.h"
#include "host/stress/stress_test_frame.h"
#include "script/binding.h"

namespace tz {

SCRIPT_BINDINGS(StressDrivers) {
  using script::Doc;

  // The base type registers these two fields, so they are described once here and not again under
  // the two drivers.
  bind.Class<StressDriver>()
      .FieldDoc("luaScript", Doc("The test script, a text asset"))
      .FieldDoc("fixedInterval", Doc("Seconds between two fixed_test calls of one client or room"));

  // With the defaults, testCount 3 and startId 10001, the clients are 10001, 10002 and 10003.
  bind.Class<StressTestFrame>()
      .FieldDoc("testCount", Doc("How many test clients run"))
      .FieldDoc("startId", Doc("The first client's id; the others count up from it"))
      .FieldDoc("minDelay", Doc("The shortest random wait before a client begins, in seconds"))
      .FieldDoc("maxDelay", Doc("The longest random wait before a client begins, in seconds"))
      .FieldDoc("minNext", Doc("The shortest random pause after each next_test, in seconds"))
      .FieldDoc("maxNext", Doc("The longest random pause after each next_test, in seconds"));

  bind.Class<RoomStressTest>()
      .FieldDoc("m_totalRoomNums", Doc("How many rooms start"))
      .FieldDoc("m_eachRoomNums", Doc("Members per room, for the script; the driver ignores it"));
}

}  // namespace tz
