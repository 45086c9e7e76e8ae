/*
 * Tests the game's TCP channel: FrameSplitter by itself on a hand-written stream, then `net`
 * against a local server. On the wire a body follows its length, two bytes with the high one
 * first, so 65535 is the longest and "\0\3ABC" carries "ABC". Callbacks and handlers append text
 * to `heard`, and Hear(n) waits for n entries and takes them out. A channel occupies a slot: while
 * one is there, a further connect merely stores its arguments, which is why several tests prove a
 * failure by connecting again.
 */
#include "base/error.h"
#include "net/channels/frame_splitter.h"
#include "support/net/net_test.h"

namespace tz {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(FrameSplitterTest, SurvivesEverySplitOfTheStream) {
  // The frames are "ABC", an empty one, "D" and the two bytes 0 and 1; the last zero is half of a
  // length. The empty frame and the half yield no body, so three are expected.
  const std::string stream = "\0\3ABC\0\0\0\1D\0\2\0\1\0"s;
  for (unsigned cuts = 0; cuts < 1u << (stream.size() - 1); ++cuts) {
    FrameSplitter splitter;
    std::vector<std::string> bodies;
    for (size_t begin = 0, end = 1; end <= stream.size(); ++end) {
      // Bit end - 1 of `cuts` says whether a piece ends after `end` bytes: 0b101 splits the 15
      // bytes into 1, 2 and 12.
      if (end < stream.size() && !(cuts >> (end - 1) & 1)) continue;
      splitter.Commit(stream.copy(splitter.Room().data(), end - begin, begin));
      while (const auto body = splitter.NextBody()) bodies.emplace_back(*body);
      begin = end;
    }
    ASSERT_EQ(bodies, (std::vector{"ABC"s, "D"s, "\0\1"s})) << "cuts " << cuts;
  }
}

class TcpTest : public test::NetTest {
 protected:
  void StartConnect(const std::string& host, int port) {
    net.ConnectTcpSocket(host, port, Note("connected"),
                         [this](int state) { heard.push_back(fmt::format("failed {}", state)); });
  }

  void Connect(const std::string& host = "127.0.0.1") {
    StartConnect(host, server.port());
    AwaitConnection();
  }

  void AwaitConnection() {
    EXPECT_THAT(Hear(1), ElementsAre("connected"));
    // The client can be connected before the server accepts, and once it has accepted, `accepted`
    // keeps it from being asked again.
    bool accepted = false;
    EXPECT_TRUE(RunUntil([&] { return accepted = accepted || server.Accept(); }));
  }

  std::vector<std::string> ServerReceives() {
    std::vector<std::string> bodies;
    EXPECT_TRUE(RunUntil([&] { return !(bodies = server.Receive()).empty(); }));
    return bodies;
  }

  test::TcpServer server;
};

TEST_F(TcpTest, CarriesBodiesOfEverySizeWholeHoweverTheyArrive) {
  Connect("localhost");
  EXPECT_THAT(GLog::GetLogInfo(),
              HasSubstr(fmt::format("@net connect suc ip=localhost,port={}\n", server.port())));
  for (const size_t size : {1, 255, 256, 300, 65535}) {
    std::string body(size, '\xff');
    body.back() = 'z';
    net.SendTcpMessage(body);
    EXPECT_THAT(ServerReceives(), ElementsAre(body));

    const std::string stream = server.Framed(body) + server.Framed("") + server.Framed("next");
    // Short streams go one byte a frame; the longest, 65545 bytes, takes seven pieces.
    const size_t piece = size < 1000 ? 1 : 9973;
    for (size_t sent = 0; sent < stream.size(); sent += piece) {
      server.SendBytes(stream.substr(sent, piece));
      Step();
    }
    EXPECT_THAT(Hear(2), ElementsAre("tcp " + body, "tcp next"));
  }
}

TEST_F(TcpTest, ConnectsToAnIpv6Literal) {
  if (!test::HasIpv6Loopback()) GTEST_SKIP() << "this machine has no IPv6";
  server = test::TcpServer("::1");
  Connect("::1");
}

TEST_F(TcpTest, ABodyThatIsTooLongIsRefusedAndTheChannelStaysUp) {
  Connect();
  EXPECT_THROW(net.SendTcpMessage(std::string(65536, 'x')), base::Error);
  net.SendTcpMessage("fits");
  EXPECT_THAT(ServerReceives(), ElementsAre("fits"));
}

TEST_F(TcpTest, AnOrderlyCloseComesAfterTheCompleteBodiesAndAResetCountsToo) {
  Connect();
  server.SendBytes(server.Framed("one") + server.Framed("two") + "\0\5cut"s);
  server.CloseClient();
  EXPECT_THAT(Hear(3), ElementsAre("tcp one", "tcp two", "failed 4"));
  EXPECT_THAT(GLog::GetLogInfo(), HasSubstr("@net ServerClose\n"));
  EXPECT_THAT(GLog::GetLogInfo(), HasSubstr("net serverClose -->"));

  net.ReconnectTcpSocket();
  AwaitConnection();
  // The unfinished "cut" of the old connection must be gone, or it would take the first two bytes
  // of this frame to complete its five.
  server.SendBody("fresh");
  EXPECT_THAT(Hear(1), ElementsAre("tcp fresh"));
  server.ResetClient();
  EXPECT_THAT(Hear(1), ElementsAre("failed 4"));
}

TEST_F(TcpTest, AFailedConnectEmptiesTheSlotBeforeItsCallback) {
  const test::RefusingPort refusing;
  net.ConnectTcpSocket("127.0.0.1", refusing.port(), Note("wrong"), [&](int state) {
    EXPECT_EQ(state, 1);
    // This connects only because the failed channel has already left the slot.
    StartConnect("127.0.0.1", server.port());
  });
  AwaitConnection();
  EXPECT_THAT(GLog::GetLogInfo(), HasSubstr("[WARNING]: ConnectFail-->Connection refused"));
}

TEST_F(TcpTest, NoFailureOfAConnectLeavesADeadChannel) {
  EXPECT_THROW(StartConnect(kUnknownHost, server.port()), base::Error);
  StartConnect("127.0.0.1", 70000);
  EXPECT_THAT(Hear(1), ElementsAre("failed 2"));

  StartConnect("127.0.0.1", server.port());
  net.SendTcpMessage("too early");
  EXPECT_THAT(Hear(1), ElementsAre("failed 5"));
  EXPECT_THAT(GLog::GetLogInfo(), HasSubstr("socket is not connect but you try to send proto"));
  Connect();
}

TEST_F(TcpTest, ASendFailsWhenThePeerIsDeadOrTakesNothing) {
  // The sends below add up to 60 MB, more than the socket buffers hold, so a living peer that
  // reads nothing makes a send fail as well.
  for (const bool dead : {true, false}) {
    Connect();
    if (dead) server.CloseClient();
    // No frame in between, so that it is a send that finds out.
    for (int i = 0; i < 1000; ++i) net.SendTcpMessage(std::string(60000, 'x'));
    EXPECT_THAT(Hear(1), ElementsAre("failed 5"));
  }
}

TEST_F(TcpTest, ASecondConnectOnlyStoresItsArgumentsAndClosingIsSilent) {
  Connect();
  // `first` keeps the connected client while `server` becomes a new one on another port, so the
  // two connects can be told apart.
  test::TcpServer first = std::exchange(server, test::TcpServer());
  StartConnect("127.0.0.1", server.port());
  first.SendBody("still here");
  EXPECT_THAT(Hear(1), ElementsAre("tcp still here"));

  net.CloseTcpSocket();
  EXPECT_TRUE(StepUntil([&] { return first.Receive().empty() && first.client_has_closed(); }));
  EXPECT_THAT(heard, IsEmpty());
  net.ReconnectTcpSocket();
  AwaitConnection();
}

TEST_F(TcpTest, BodiesWaitForAHandlerAndOutlastItsError) {
  Connect();
  const GameNetWork::MessageHandler record = std::exchange(net.HandleBuffer, nullptr);
  for (const char* body : {"throws", "unsets", "last"}) server.SendBody(body);
  server.CloseClient();
  EXPECT_THAT(Hear(1), ElementsAre("failed 4"));

  // The first Step loses "throws" to the error, the second hands over "unsets", which removes the
  // handler, and "last" waits for the next one.
  net.HandleBuffer = [&](const std::string& body) {
    if (body == "throws") base::Throw("broken");
    net.HandleBuffer = nullptr;
  };
  EXPECT_THROW(Step(), base::Error);
  Step();
  net.HandleBuffer = record;
  EXPECT_THAT(Hear(1), ElementsAre("tcp last"));
}

}  // namespace
}  // namespace tz
