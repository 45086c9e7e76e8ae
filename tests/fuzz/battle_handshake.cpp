// The battle server's replies to the handshake, over loopback as the client takes them. The
// conversation is that of the first reply that names one; after the fuzzed replies comes one that
// does, so that every input ends connected.
//
// The input is up to eight replies, each a length byte and that many bytes.

#include <cstdlib>

#include "net/channels/kcp_client.h"
#include "support/fuzz_app.h"
#include "support/loopback.h"
#include "support/net/loopback_servers.h"

namespace {

// The reply's last four bytes, most significant first.
std::optional<uint32_t> ConversationOf(std::string_view reply) {
  if (reply.size() < 4) return std::nullopt;
  uint32_t conversation = 0;
  for (const char byte : reply.substr(reply.size() - 4)) {
    conversation = conversation << 8 | static_cast<uint8_t>(byte);
  }
  return conversation ? std::optional(conversation) : std::nullopt;
}

// A segment's first four bytes, least significant first.
uint32_t ConversationOfSegment(std::string_view segment) {
  uint32_t conversation = 0;
  for (size_t i = 0; i < 4 && i < segment.size(); ++i) {
    conversation |= uint32_t{static_cast<uint8_t>(segment[i])} << (8 * i);
  }
  return conversation;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = fuzz::Bytes(data, size);
  std::vector<std::string> replies;
  while (!input.empty() && replies.size() < 8) {
    const size_t length = std::min<size_t>(static_cast<uint8_t>(input.front()), input.size() - 1);
    replies.emplace_back(input.substr(1, length));
    input.remove_prefix(1 + length);
  }
  replies.push_back("\x7f\xff\xff\xff");
  // The server speaks KCP once it has answered, which is another target's part.
  uint32_t expected = 0;
  for (size_t i = 0; i < replies.size(); ++i) {
    if ((expected = ConversationOf(replies[i]).value_or(0))) {
      replies.resize(i + 1);
      break;
    }
  }

  const fuzz::FuzzApp app;
  test::UdpServer server;
  bool connected = false;
  tz::KcpClient client(
      [&](tz::KcpClientEvent event, std::string, std::string_view) {
        connected |= event == tz::KcpClientEvent::Connected;
      },
      [] { return uint32_t{1000}; });  // no second probe, and no time-out
  client.Connect("127.0.0.1", static_cast<uint16_t>(server.port()));
  client.Update();
  const auto probe = fuzz::Await<test::UdpServer::Datagram>([&] { return server.Receive(); });
  for (const std::string& reply : replies) server.Send(probe.sender, reply);
  while (!connected) {
    client.Update();
    std::this_thread::yield();
  }

  client.Send("hello");
  client.Update();
  const auto segment = fuzz::Await<test::UdpServer::Datagram>([&] { return server.Receive(); });
  if (ConversationOfSegment(segment.bytes) != expected) std::abort();
  return 0;
}
