#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/event.h"
#include "net/socket/datagram_socket.h"

namespace tz {

// The chat channel: one plain UDP datagram a message, with no delivery promise and no states.
class UdpSocketClient {
 public:
  // Raised on the I/O thread, so subscribers change only while the channel is closed.
  base::Event<std::string_view> OnMessage;

  // Throws when the host does not resolve. Any other failure goes to the console and leaves the
  // channel closed.
  void Connect(const std::string& host, int port);
  bool is_open() const { return socket_.has_value(); }

  // A failure goes to the console.
  void SendMessage(std::string_view body);
  void Close() { socket_.reset(); }

 private:
  std::optional<DatagramSocket> socket_;
};

}  // namespace tz
