/*
 * Connect starts a Measure routine on a component that the pings share. The routine sends the
 * echo, gives way to the frames until a reply, a failure or the deadline ends the wait, and then
 * calls back.
 */
#include "net/ping/net_ping.h"

#include <fmt/core.h>

#include <optional>

#include "base/process_state.h"
#include "core/log/glog.h"
#include "engine/device/time.h"
#include "engine/object/type_builder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "net/ping/icmp_echo.h"
#include "net/socket/address.h"

namespace tz {
namespace {

constexpr int kNoReply = -1;

struct Runner {
  engine::Handle<NetPing> component;
};

// The parameters are taken by value: the coroutine goes on after Connect has returned, when
// references to the caller's arguments could dangle.
engine::Routine Measure(std::string ip, NetPing::OnTime callback, float timeout) {
  const double deadline = engine::Time::precise_realtime() + timeout;
  std::optional<IcmpEcho> echo;
  try {
    echo.emplace(ip);
  } catch (const std::exception& error) {
    // The echo stays empty after a failure, so the wait below ends on its first test and the
    // callback gets kNoReply.
    GLog::Warning(fmt::format("cannot ping \"{}\": {}", ip, error.what()));
  }
  const auto waiting = [&] {
    return echo && !echo->time() && engine::Time::precise_realtime() <= deadline;
  };
  co_await engine::Until([&] { return !waiting(); });
  callback(echo ? echo->time().value_or(kNoReply) : kNoReply);
}

}  // namespace

ENGINE_TYPE(NetPing, "Vek.TZ.NetPing") {}

std::string NetPing::Parse(const std::string& host_or_ip) {
  return ResolveHost(host_or_ip).front();
}

void NetPing::Connect(const std::string& ip, OnTime callback, float timeout) {
  engine::Handle<NetPing>& runner = base::ProcessState<Runner>::Get().component;
  // Made on demand, and used again by later pings for as long as the handle holds.
  if (!runner) runner = engine::GameObject::Create("NETPING").AddComponent<NetPing>();
  runner->StartRoutine(Measure(ip, std::move(callback), timeout));
}

}  // namespace tz
