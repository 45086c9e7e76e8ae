/*
 * Tests the UDP channels: the handshake and messages of KcpClient, the battle and chat channels
 * behind `net`, and UdpSocket2. HandshakeTest plays the server by hand: the client probes with
 * four zero bytes, and the last four bytes of a reply give the id that its KCP segments then
 * carry. BattleChannelTest leaves that to a BattleServer, polled through `echo` while Hear waits.
 * In both, events end up in `heard` as text in the order they came. The loop near the end sets up
 * and drops the channels against a server thread.
 */
#include <atomic>
#include <thread>

#include "base/error.h"
#include "engine/device/device.h"
#include "net/channels/kcp_client.h"
#include "net/channels/udp_socket2.h"
#include "support/net/net_test.h"

namespace tz {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// As a reply this is no valid id either: an echoed probe must not complete the handshake.
const std::string kProbe(4, '\0');

// A client on a manual clock, with the test as its server.
class HandshakeTest : public test::NetTest {
 protected:
  void Connect() { client.Connect("127.0.0.1", server.port()); }

  // Answers the client's probe and waits for the event. Gives the client's address.
  std::string CompleteHandshake(const std::vector<std::string>& replies = {"\0\0\1\2"s}) {
    client.Update();
    const std::string address = AwaitDatagram(server).sender;
    for (const std::string& reply : replies) server.Send(address, reply);
    EXPECT_THAT(Hear(1, [&] { client.Update(); }), ElementsAre("0 "));
    return address;
  }

  // The clock starts 2001 ms before it wraps to zero, so a timeout of five seconds is measured
  // across the wrap.
  uint32_t now = UINT32_MAX - 2000;
  test::UdpServer server;
  KcpClient client{[this](KcpClientEvent event, std::string message, std::string_view reason) {
                     // An event is noted as its number, a space, then message and reason: "0 " for
                     // connected, "1 Timeout" for a failure.
                     heard.push_back(fmt::format("{} {}{}", int(event), message, reason));
                   },
                   [this] { return now; }};
};

TEST_F(HandshakeTest, ProbesEveryHalfSecondAndGivesUpAfterFive) {
  Connect();
  for (uint32_t elapsed = 0; elapsed <= 5000; elapsed += 20, now += 20) {
    client.Update();
    // A probe is due once more than 500 ms have passed, which in steps of 20 ms is at 520, 1040
    // and so on to 4680: ten probes, counting the first at 0.
    if (elapsed % 520 == 0) {
      EXPECT_EQ(AwaitDatagram(server).bytes, kProbe);
    }
    ASSERT_FALSE(server.Receive()) << "a probe after " << elapsed << " ms";
  }
  EXPECT_THAT(heard, IsEmpty());
  client.Update();
  client.Update();
  client.Close();
  EXPECT_THAT(heard, ElementsAre("1 Timeout", "2 Closed"));
}

TEST_F(HandshakeTest, TakesTheFirstValidIdFromTheEndOfAReply) {
  Connect();
  client.Send("dropped");
  CompleteHandshake({kProbe, "\7\7\7", "", "ignored\0\0\1\2"s});
  client.Send("sent");
  client.Update();
  const std::string datagram = AwaitDatagram(server).bytes;
  // The id arrives high byte first as 0x102 and leaves low byte first, as KCP writes it. After the
  // 24 bytes of a KCP header comes the message, and only "sent" is there: what was sent before the
  // handshake is dropped.
  EXPECT_EQ(datagram.substr(0, 4), "\2\1\0\0"s);
  EXPECT_EQ(datagram.substr(24), "sent");
}

TEST_F(HandshakeTest, GoesOnReceivingAfterTheServerWasAway) {
  const int port = server.port();
  Connect();
  server = test::UdpServer();
  client.Update();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // for "port unreachable" to come
  server = test::UdpServer("127.0.0.1", port);
  // Past the half second, so that the next Update probes again.
  now += 501;
  CompleteHandshake();
}

TEST_F(HandshakeTest, AFailedOrReconnectedClientLetsGoOfItsSocket) {
  // The port of a socket that is still open cannot be bound again.
  const auto expect_free = [](const std::string& address) {
    // Bytes 2 and 3 of the socket address hold the port, high byte first; the casts keep bytes
    // above 127 from turning negative.
    const int port = static_cast<uint8_t>(address[2]) << 8 | static_cast<uint8_t>(address[3]);
    EXPECT_NO_THROW(test::UdpServer("127.0.0.1", port));
  };
  Connect();
  const std::string first = CompleteHandshake();
  Connect();
  expect_free(first);
  const std::string second = CompleteHandshake();
  client.SimulateConnectFail();
  expect_free(second);

  client.Send("dropped");
  client.Update();
  EXPECT_FALSE(server.Receive());
  EXPECT_THAT(heard, ElementsAre("1 UnAvailable"));
}

class BattleChannelTest : public test::NetTest {
 protected:
  void StartConnect(const std::string& host = "127.0.0.1") {
    net.ConnectUdpSocket(host, server->port(), Note("up"), Note("failed"), Note("closed"));
  }

  std::optional<test::BattleServer> server{std::in_place};
  const base::Action echo = [this] {
    for (const auto& [client, body] : server->Poll()) server->Send(client, body);
  };
};

TEST_F(BattleChannelTest, CarriesWholeMessagesOverALossyLink) {
  const std::string host = test::HasIpv6Loopback() ? "::1" : "127.0.0.1";
  server.emplace(host);
  server->set_loss(0.2);
  StartConnect(host);
  EXPECT_THAT(Hear(1, echo), ElementsAre("up"));

  // 176128 bytes, one KCP segment of 1376 more than the most allowed.
  EXPECT_THROW(net.SendUdpMessage(std::string(128 * 1376, 'x')), base::Error);
  std::vector<std::string> expected;
  for (int i = 0; i < 20; ++i) {
    // From an empty message up to 5700 bytes; from 1500 on, one no longer fits in a single segment
    // and must be put together again at the other end.
    const std::string message(i * 300, static_cast<char>('a' + i));
    net.SendUdpMessage(message);
    expected.push_back("kcp " + message);
  }
  EXPECT_EQ(Hear(20, echo), expected);

  net.Close();
  EXPECT_THAT(heard, ElementsAre("closed"));
  EXPECT_THAT(GLog::GetLogInfo(), HasSubstr("@net Udp socket is connnect\n"));
  EXPECT_THAT(GLog::GetLogInfo(), HasSubstr("@net Udp socket is disconnect\n"));
}

TEST_F(BattleChannelTest, AnUnknownHostIsAFailureAndNotAnError) {
  StartConnect(kUnknownHost);
  ExpectLogged(kUnknownHost);
  StartConnect();
  EXPECT_THAT(Hear(2, echo), ElementsAre("failed", "up"));
}

TEST_F(BattleChannelTest, EachCallbackMayCloseOrReconnectTheChannel) {
  const auto close = [&] { net.CloseUdpSocket(); };
  const auto close_and_reconnect = [&] {
    net.CloseUdpSocket();
    StartConnect();
  };
  // The first "up" callback closes, the closing callback closes once more and reconnects, and the
  // "up" that is heard belongs to StartConnect.
  net.ConnectUdpSocket("127.0.0.1", server->port(), close, nullptr, close_and_reconnect);
  EXPECT_THAT(Hear(1, echo), ElementsAre("up"));

  // Now the failure callback closes, which notes "closed", and reconnects from inside the failure.
  net.ConnectUdpSocket("127.0.0.1", server->port(), nullptr, close_and_reconnect, Note("closed"));
  net.SimulateUdpFail();
  EXPECT_THAT(Hear(2, echo), ElementsAre("closed", "up"));
  net.SendUdpMessage("alive");
  EXPECT_THAT(Hear(1, echo), ElementsAre("kcp alive"));
}

using ChatTest = test::NetTest;

TEST_F(ChatTest, ExchangesDatagramsAndOutlastsEveryFailure) {
  const std::string host = test::HasIpv6Loopback() ? "::1" : "127.0.0.1";
  // The temporary server is gone after this line, leaving a port on which nobody listens.
  const int port = test::UdpServer(host).port();
  EXPECT_THROW(net.ConnectChatUdpSocket(kUnknownHost, port), base::Error);
  net.ConnectChatUdpSocket(host, -1);
  ExpectLogged("-1 is not a port number");

  net.ConnectChatUdpSocket(host, port);
  net.SendChatMessage("to nobody");
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // for "port unreachable" to come
  net.SendChatMessage(std::string(70000, 'x'));
  ExpectLogged("cannot send a datagram of 70000 bytes");

  test::UdpServer server(host, port);
  net.SendChatMessage("hello");
  const auto [bytes, client] = AwaitDatagram(server);
  EXPECT_EQ(bytes, "hello");
  // The largest UDP payload over IPv4: 65535 less 20 bytes of IP header and 8 of UDP header.
  const std::string largest(65507, 'y');
  for (const std::string& reply : {""s, largest}) server.Send(client, reply);
  EXPECT_THAT(Hear(2), ElementsAre("chat ", "chat " + largest));
}

using FrontTest = test::NetTest;

TEST_F(FrontTest, DoesNothingWithoutChannelsAndKnowsWhenItIsOffline) {
  net.SendTcpMessage("a");
  net.SendUdpMessage("b");
  net.SendChatMessage("c");
  net.SimulateUdpFail();
  net.Close();
  Step();
  EXPECT_EQ(GLog::GetLogInfo(), "");
  EXPECT_TRUE(net.InNetWork());
  engine::Device::Get().reachability = engine::NetworkReachability::NotReachable;
  EXPECT_FALSE(net.InNetWork());
}

// Mainly for ThreadSanitizer: every channel goes while its connect or its datagrams are under way.
TEST_F(FrontTest, ConnectsClosesAndDiesInALoop) {
  test::TcpServer game;
  test::UdpServer udp;
  std::atomic<int> answered = 0;
  // Declared after the two servers, so its destructor stops and joins the thread before they go.
  const std::jthread server([&](std::stop_token stop) {
    while (!stop.stop_requested()) {
      game.Accept();
      const auto datagram = udp.Receive();
      for (int i = 0; datagram && i < 20; ++i) udp.Send(datagram->sender, "\1\2\3\4");
      answered += datagram.has_value();
      std::this_thread::yield();
    }
  });
  const auto open_files = [] {
    // The iterator's own descriptor is counted too, but in both counts alike.
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
  };
  const auto files_before = open_files();

  for (int round = 0; round < 300; ++round) {
    // Fetched anew each round, as DestroyInstance may have ended the previous one.
    GameNetWork& front = GameNetWork::Instance();
    front.ConnectTcpSocket("127.0.0.1", game.port(), [] {});
    front.ConnectUdpSocket("127.0.0.1", udp.port(), nullptr, nullptr, nullptr);
    front.ConnectChatUdpSocket("127.0.0.1", udp.port());
    // Zero to four frames of growing length let the teardown strike at different stages of
    // connecting and receiving.
    for (int frame = 0; frame < round % 5; ++frame) {
      front.SendChatMessage("hello");
      front.Update();
      std::this_thread::sleep_for(std::chrono::microseconds(round));
    }
    if (round % 2 == 0) front.Close();
    if (round % 3 == 0) GameNetWork::DestroyInstance();
    if (round % 50 == 49) Restart();
  }
  EXPECT_GT(answered, 0);
  EXPECT_LE(open_files(), files_before + 3);  // the server's client, and one it is accepting
}

using UdpSocket2Test = test::NetTest;

TEST_F(UdpSocket2Test, SpeaksKcpUnderAnIdOfItsOwn) {
  test::UdpServer server;
  UdpSocket2 client([this](std::string_view message) { heard.emplace_back(message); });
  EXPECT_THROW(client.Connect("localhost", server.port()), base::Error);
  client.Connect("127.0.0.1", server.port());
  client.Send("mirrored");
  client.Update();

  // Its own first segment is also a valid first segment of the peer.
  const auto [bytes, address] = AwaitDatagram(server);
  EXPECT_NE(bytes.substr(0, 4), kProbe);
  server.Send(address, bytes);
  EXPECT_THAT(Hear(1, [&] { client.Update(); }), ElementsAre("mirrored"));
}

}  // namespace
}  // namespace tz
