/*
 * Drives one KCP link, for which Connect draws a clock-seeded conversation id. Update hands over
 * what has arrived before it lets the link send, using one time value for both.
 */
#include "net/channels/udp_socket2.h"

#include <chrono>
#include <random>

#include "base/error.h"
#include "net/channels/kcp_link.h"
#include "net/socket/address.h"

namespace tz {

void UdpSocket2::Connect(const std::string& address, int port) {
  if (!ParseAddress(address)) base::Throw("\"{}\" is not an IP address", address);
  link_ = std::make_shared<KcpLink>(address, port);

  // This generator's numbers run from 1 to 2147483646.
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  std::minstd_rand random(static_cast<uint32_t>(ticks));
  link_->Start(static_cast<uint32_t>(random()));
}

void UdpSocket2::Send(std::string_view message) {
  if (link_) link_->Send(message);
}

void UdpSocket2::Update() {
  // The handler may close or reconnect, so this share keeps the old link alive until the function
  // returns.
  const std::shared_ptr<KcpLink> link = link_;
  if (!link) return;
  const uint32_t now = KcpNow();
  for (const std::string& message : link->Receive(now)) {
    handler_(message);
    if (link != link_) return;
  }
  link->Update(now);
}

}  // namespace tz
