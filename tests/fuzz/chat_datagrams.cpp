// Chat datagrams from a server, over loopback as the client takes them: each reaches the scripts'
// handler as one message, in order, the empty one too.
//
// The input is up to sixteen datagrams, each a two-byte length, least significant first, and
// that many bytes.

#include <cstdlib>

#include "net/game_net_work.h"
#include "support/fuzz_app.h"
#include "support/loopback.h"
#include "support/net/loopback_servers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = fuzz::Bytes(data, size);
  std::vector<std::string> datagrams;
  while (input.size() >= 2 && datagrams.size() < 16) {
    const size_t stated = static_cast<uint8_t>(input[0]) | static_cast<uint8_t>(input[1]) << 8;
    const size_t length = std::min(stated % 1501, input.size() - 2);  // within the socket's buffer
    datagrams.emplace_back(input.substr(2, length));
    input.remove_prefix(2 + length);
  }

  const fuzz::FuzzApp app;
  test::UdpServer server;
  tz::GameNetWork& net = tz::GameNetWork::Instance();
  std::vector<std::string> heard;
  net.HandleChatUdpBuffer = [&](const std::string& body) { heard.push_back(body); };
  net.ConnectChatUdpSocket("127.0.0.1", server.port());
  net.SendChatMessage("hello");
  const auto hello = fuzz::Await<test::UdpServer::Datagram>([&] { return server.Receive(); });
  for (const std::string& datagram : datagrams) server.Send(hello.sender, datagram);
  while (heard.size() < datagrams.size()) {
    net.Update();
    std::this_thread::yield();
  }
  if (heard != datagrams) std::abort();
  return 0;
}
