// The game channel's stream from a server, over loopback into TcpSocketClient as the game reads
// it: the bodies that reach the handler are those of the stream, in order, until the handler
// closes the channel or connects it again, after which nothing of the old stream arrives. A stream
// of more than a mebibyte meets the cap on what one update reads.
//
// The input is a byte that chooses what the handler does (nothing, close, reconnect), two bytes
// that say at which body, least significant first, and then the stream.

#include <atomic>
#include <cstdlib>
#include <thread>

#include "net/channels/tcp_socket_client.h"
#include "support/fuzz_app.h"
#include "support/net/loopback_servers.h"

namespace {

enum Action { kNothing, kClose, kReconnect };

// The bodies as the wire format defines them, with frames of length 0 skipped.
std::vector<std::string> Reference(std::string_view stream) {
  std::vector<std::string> bodies;
  while (stream.size() >= 2) {
    const size_t size = static_cast<uint8_t>(stream[0]) * 256u + static_cast<uint8_t>(stream[1]);
    if (stream.size() < 2 + size) break;
    if (size > 0) bodies.emplace_back(stream.substr(2, size));
    stream.remove_prefix(2 + size);
  }
  return bodies;
}

// Serves the stream to the first client, then "end" to a second one if there is to be one.
void Serve(test::TcpServer& server, std::string_view stream, const std::atomic<bool>& stop,
           bool second) {
  for (int client = 0; client < (second ? 2 : 1); ++client) {
    while (!server.Accept()) {
      if (stop) return;
      std::this_thread::yield();
    }
    try {
      server.SendBytes(client == 0 ? stream : test::TcpServer::Framed("end"));
    } catch (const std::exception&) {
      // the client went away in the middle
    }
    server.CloseClient();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const auto action = static_cast<Action>(data[0] % 3);
  const size_t at = data[1] | data[2] << 8;
  const std::string_view stream = fuzz::Bytes(data + 3, size - 3);
  std::vector<std::string> expected = Reference(stream);
  const bool acts = action != kNothing && at < expected.size();
  if (acts) expected.resize(at + 1);
  if (acts && action == kReconnect) expected.emplace_back("end");

  const fuzz::FuzzApp app;
  test::TcpServer server;
  std::atomic<bool> stop = false;
  std::thread serving(Serve, std::ref(server), stream, std::cref(stop),
                      acts && action == kReconnect);

  tz::TcpSocketClient client;
  std::vector<std::string> bodies;
  bool done = false;
  client.OnMessage = [&](std::string_view body) {
    if (done) std::abort();  // after the close, or from the stream left behind
    bodies.emplace_back(body);
    if (!acts || bodies.size() != at + 1) return;
    if (action == kClose) {
      client.Close();
      done = true;
    } else {
      client.Connect("127.0.0.1", server.port());
    }
  };
  client.OnTcpNetStateHandler.Add([&](tz::ConnectState state) {
    if (state == tz::ConnectState::ServerClose) done = true;
    if (state == tz::ConnectState::ConnectFail || state == tz::ConnectState::ConnectTimeOut) {
      std::abort();  // a listening loopback server is there to be had
    }
  });
  client.Connect("127.0.0.1", server.port());
  while (!done) {
    client.Update();
    std::this_thread::yield();
  }
  stop = true;
  client.Close();
  serving.join();
  if (bodies != expected) std::abort();
  return 0;
}
