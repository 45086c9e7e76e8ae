/*
 * Times how fast received messages reach the reader, over loopback TCP and over KCP within one
 * process. Both TCP benchmarks connect a client first, then hand ReceiveBursts a `read` that it
 * calls until a whole burst has been counted: one parses frames straight from recv, the other
 * drives a TcpSocketClient. The KCP benchmark joins two endpoints by callbacks, with no socket
 * between them.
 */
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>
#include <thread>
#include <vector>

#include "base/process_state.h"
#include "net/channels/tcp_socket_client.h"
#include "net/kcp/endpoint.h"
#include "support/net/loopback_servers.h"
#include "support/ratio.h"

namespace tz {
namespace {

constexpr size_t kBodySize = 100;

// Each turn the server writes a burst that fits the client's socket, and only reading it is timed.
// `read` answers how many bodies it found.
template <class Read>
void ReceiveBursts(benchmark::State& state, test::TcpServer& server, Read read) {
  constexpr int kBodiesPerBurst = 300;
  std::string burst;
  for (int i = 0; i < kBodiesPerBurst; ++i) burst += server.Framed(std::string(kBodySize, 'x'));
  while (!server.Accept()) std::this_thread::yield();
  for (auto _ : state) {
    state.PauseTiming();
    server.SendBytes(burst);
    state.ResumeTiming();
    // A read may find no whole body and answer 0, so it is repeated. The next burst is sent only
    // after all 300 bodies have been counted, so bursts never pile up.
    for (int bodies = 0; bodies < kBodiesPerBurst;) bodies += read();
  }
  state.SetItemsProcessed(state.iterations() * kBodiesPerBurst);
}

void BareRecv(benchmark::State& state) {
  test::TcpServer server;
  const test::Socket client(socket(AF_INET, SOCK_STREAM, 0));
  const sockaddr_in address{AF_INET, htons(server.port()), {htonl(INADDR_LOOPBACK)}};
  connect(client.descriptor(), reinterpret_cast<const sockaddr*>(&address), sizeof address);

  // A frame is a two-byte length, high byte first, and 100 bytes of body. A burst is thus 300 *
  // 102 = 30,600 bytes, which never fills these 65,536.
  std::vector<unsigned char> buffer(1 << 16);
  size_t end = 0;
  ReceiveBursts(state, server, [&] {
    end += recv(client.descriptor(), &buffer[end], buffer.size() - end, 0);
    int bodies = 0;
    size_t begin = 0;
    for (; end - begin >= 2; ++bodies) {
      const size_t size = buffer[begin] * 256 + buffer[begin + 1];
      if (end - begin < 2 + size) break;
      benchmark::DoNotOptimize(&buffer[begin + 2]);
      begin += 2 + size;
    }
    // Moves the start of a cut frame to the front, where the next recv appends to it. Of 250
    // bytes, two frames take 204 and `end` becomes 46.
    std::memmove(buffer.data(), &buffer[begin], end -= begin);
    return bodies;
  });
}
BENCHMARK(BareRecv);

void TcpChannel(benchmark::State& state) {
  const base::ProcessScope scope;
  test::TcpServer server;
  TcpSocketClient channel;
  int bodies = 0;
  channel.OnMessage = [&](std::string_view body) {
    benchmark::DoNotOptimize(body.data());
    ++bodies;
  };
  channel.Connect("127.0.0.1", server.port());
  while (!channel.IsConnected()) channel.Update();

  ReceiveBursts(state, server, [&] {
    bodies = 0;
    channel.Update();
    return bodies;
  });
}
BENCHMARK(TcpChannel);

const bench::Ratio kTcp("TCP channel against a bare recv loop, 100-byte bodies", "TcpChannel",
                        "BareRecv", 2);

// Queues the messages at once, then runs both ends over a perfect link until all have arrived.
void KcpQueued(benchmark::State& state) {
  const std::string message(kBodySize, 'x');
  uint32_t now = 0;
  // Each end's callback needs the other end, so the receiver reaches the sender through a pointer,
  // which has to be set before anything is sent.
  kcp::Endpoint* peer_of_receiver = nullptr;
  kcp::Endpoint receiver(1, [&](std::string_view bytes) { peer_of_receiver->Input(bytes, now); });
  kcp::Endpoint sender(1, [&](std::string_view bytes) { receiver.Input(bytes, now); });
  peer_of_receiver = &sender;

  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) sender.Send(message);
    while (sender.unacknowledged_segments() > 0) {
      now += kcp::kIntervalMs;
      sender.Update(now);
      while (auto received = receiver.Receive()) benchmark::DoNotOptimize(received);
      receiver.Update(now);
    }
  }
  // Makes the cost that of one message, so that 10,000 and 100 compare directly.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(KcpQueued)->Arg(100)->Arg(1000)->Arg(10'000);

const bench::Ratio kKcp("KCP per message, 10,000 queued against 100", "KcpQueued/10000",
                        "KcpQueued/100", 1.5);

}  // namespace
}  // namespace tz
