#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "net/socket/datagram_socket.h"

namespace tz {

// The packets of one echo. Replies are recognised by their payload, because an unprivileged
// socket replaces the identifier and a raw one also hears the echoes of other programs.
std::string MakeEchoRequest(bool ipv6, std::string_view payload);
bool IsEchoReply(bool ipv6, std::string_view packet, std::string_view payload);

// One ICMP echo. The I/O thread takes the time, so it does not depend on the frame rate.
class IcmpEcho {
 public:
  // Sends the request. Throws when it cannot.
  explicit IcmpEcho(const std::string& address);

  // The round trip in milliseconds, once the reply has come.
  std::optional<int> time() const;

 private:
  using Clock = std::chrono::steady_clock;

  void OnPacket(std::string_view packet);

  const bool ipv6_;
  const std::string payload_;
  std::atomic<Clock::time_point> sent_at_;
  std::atomic<int> time_ = -1;
  std::optional<DatagramSocket> socket_;  // last, so that it closes first
};

}  // namespace tz
