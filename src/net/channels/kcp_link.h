#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/containers/asyn_queue.h"
#include "net/kcp/endpoint.h"
#include "net/socket/datagram_socket.h"

namespace tz {

// Milliseconds since 1970 UTC, modulo 2^32. It does not jump when the device's clock is set.
uint32_t KcpNow();

// A KCP conversation on a UDP socket of its own. Datagrams arrive on the I/O thread and wait
// there for the main thread, which does everything else.
class KcpLink {
 public:
  KcpLink(const std::string& address, int port);

  // Plain datagrams, for the handshake. Sending throws when the system refuses.
  void SendDatagram(std::string_view datagram) { socket_.Send(datagram); }
  std::optional<std::string> TakeDatagram();

  // The operations below need the conversation to be started.
  void Start(uint32_t conversation);
  bool started() const { return endpoint_.has_value(); }

  void Send(std::string_view message) { endpoint_->Send(message); }

  // The messages that the datagrams received so far complete.
  std::vector<std::string> Receive(uint32_t now);

  // Sends what is due. Throws when the system refuses.
  void Update(uint32_t now) { endpoint_->Update(now); }

 private:
  AsynQueue<std::string> received_;
  DatagramSocket socket_;  // after the queue it fills, so that it closes first
  std::optional<kcp::Endpoint> endpoint_;
};

}  // namespace tz
