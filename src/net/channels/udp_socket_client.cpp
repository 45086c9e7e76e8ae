/*
 * Sends and receives chat bodies as single datagrams through a socket opened to the first address
 * the host resolves to.
 */
#include "net/channels/udp_socket_client.h"

#include "engine/device/console.h"
#include "net/socket/address.h"

namespace tz {

void UdpSocketClient::Connect(const std::string& host, int port) {
  Close();
  // Stays outside the try block so that a failed lookup reaches the caller.
  const std::string address = ResolveHost(host).front();
  try {
    socket_.emplace(address, port, [this](std::string_view datagram) { OnMessage(datagram); });
  } catch (const std::exception& error) {
    engine::Console::Error(std::string("cannot open the chat channel: ") + error.what());
  }
}

void UdpSocketClient::SendMessage(std::string_view body) {
  try {
    if (socket_) socket_->Send(body);
  } catch (const std::exception& error) {
    engine::Console::Error(error.what());
  }
}

}  // namespace tz
