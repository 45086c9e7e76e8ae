// Datagrams from a battle server, over loopback into the battle channel as the game takes them: a
// KcpClient that has finished its handshake, with messages of its own in flight, on its link's
// socket and the I/O thread. Every message that reaches the handler fits the limit, and every
// datagram the client sends fits the MTU.
//
// The input is a script of steps, each a byte and its operands, numbers little-endian:
//   0  len:2 bytes   a datagram arrives, and the client's next update takes it
//   1  ms:2          time passes, and the client updates
//   2  len:2         the client sends a message of that many bytes
// The clock starts at the input's first four bytes, so that it wraps now and then. Before each
// update the client's socket has handed on every datagram sent to it, so that an input always
// divides into updates the same way.

#include <cstdlib>
#include <string>

#include "net/channels/kcp_client.h"
#include "net/kcp/endpoint.h"
#include "support/fuzz_app.h"
#include "support/io_drain.h"
#include "support/kcp_script.h"
#include "support/loopback.h"
#include "support/net/loopback_servers.h"

namespace {

constexpr unsigned kLoopback = 0x0100007f;  // 127.0.0.1 as /proc/net shows it

unsigned PortOf(const std::string& address) {  // a sockaddr_in, as bytes
  return static_cast<uint8_t>(address[2]) << 8 | static_cast<uint8_t>(address[3]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::KcpScript script(fuzz::Bytes(data, size));
  uint32_t now = script.Number<uint32_t>();

  const fuzz::FuzzApp app;
  test::UdpServer server;
  bool connected = false;
  tz::KcpClient client(
      [&](tz::KcpClientEvent event, std::string message, std::string_view) {
        connected |= event == tz::KcpClientEvent::Connected;
        if (event == tz::KcpClientEvent::RcvMsg &&
            message.size() > tz::kcp::Endpoint::kMaxMessageSize) {
          std::abort();
        }
      },
      [&] { return now; });
  client.Connect("127.0.0.1", static_cast<uint16_t>(server.port()));
  client.Update();
  const auto probe = fuzz::Await<test::UdpServer::Datagram>([&] { return server.Receive(); });
  const unsigned client_port = PortOf(probe.sender);
  constexpr uint32_t kConversation = fuzz::kKcpConversation;
  server.Send(
      probe.sender,
      std::string{static_cast<char>(kConversation >> 24), static_cast<char>(kConversation >> 16),
                  static_cast<char>(kConversation >> 8), static_cast<char>(kConversation)});
  while (!connected) {
    client.Update();
    std::this_thread::yield();
  }

  const auto update = [&] {
    fuzz::AwaitReceived("udp", client_port, kLoopback);
    client.Update();
    while (const std::optional<test::UdpServer::Datagram> sent = server.Receive()) {
      if (sent->bytes.size() > tz::kcp::kMtu) std::abort();
    }
  };
  while (const std::optional<fuzz::KcpScript::Step> step = script.Next()) {
    switch (step->kind) {
      case fuzz::KcpScript::kDatagram:
        server.Send(probe.sender, step->bytes.substr(0, 65507));  // what UDP carries
        break;
      case fuzz::KcpScript::kTime:
        now += step->number;
        break;
      case fuzz::KcpScript::kSend:
        client.Send(std::string(std::min<size_t>(step->number, 4 * tz::kcp::kMaxSegmentData), 'm'));
        break;
    }
    update();
  }
  return 0;
}
