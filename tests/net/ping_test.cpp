#include <netinet/in.h>
#include <sys/socket.h>

#include "base/error.h"
#include "engine/scene/scene_manager.h"
#include "net/ping/icmp_echo.h"
#include "net/ping/net_ping.h"
#include "support/net/net_test.h"

namespace tz {
namespace {

using namespace std::string_literals;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

bool IcmpIsAllowed() {
  return test::Socket(socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP)) ||
         test::Socket(socket(AF_INET, SOCK_RAW, IPPROTO_ICMP));
}

// A group without members, whose packets never leave the machine. Empty when no interface has one.
std::string SilentAddress() {
  for (int interface = 1; interface < 256; ++interface) {
    const std::string address = fmt::format("ff01::db8:0:1%{}", interface);
    try {
      const IcmpEcho trial(address);
      return address;
    } catch (const std::exception&) {
    }
  }
  return {};
}

class PingTest : public test::NetTest {
 protected:
  void Ping(const std::string& ip, float timeout = 1e6f) {
    NetPing::Connect(
        ip, [this](int time) { times.push_back(time); }, timeout);
  }

  std::vector<int> times;
};

TEST(EchoPacketTest, CarriesItsChecksumAndKnowsItsReply) {
  EXPECT_EQ(MakeEchoRequest(false, "\xff\xff\x01"), "\x08\0\xf6\xff\0\0\0\0\xff\xff\x01"s);
  const std::string reply = "\0\0cs\0\7\0\0token"s;
  EXPECT_TRUE(IsEchoReply(false, reply, "token"));
  EXPECT_TRUE(IsEchoReply(false, std::string(20, '\x45') + reply, "token"));
  EXPECT_FALSE(IsEchoReply(false, reply, "other"));
  EXPECT_FALSE(IsEchoReply(false, MakeEchoRequest(false, "token"), "token"));
  EXPECT_FALSE(IsEchoReply(false, "token", "token"));
}

TEST_F(PingTest, ParseGivesAnAddressInItsNormalForm) {
  EXPECT_EQ(NetPing::Parse("0:0::0001"), "::1");
  EXPECT_THAT(NetPing::Parse("localhost"), testing::AnyOf("127.0.0.1", "::1"));
  for (const std::string& host : {std::string(kUnknownHost), ""s, "127.0.0.1\0.example"s}) {
    EXPECT_THROW(NetPing::Parse(host), base::Error);
  }
}

TEST_F(PingTest, MeasuresLoopbackOrSaysWhyItCannot) {
  Ping("127.0.0.1");
  Ping(test::HasIpv6Loopback() ? "::1" : "127.0.0.2");
  EXPECT_THAT(times, IsEmpty());
  EXPECT_EQ(engine::FindObjectsOfType<NetPing>().size(), 1);
  ASSERT_TRUE(RunUntil([&] { return times.size() == 2; }));
  if (IcmpIsAllowed()) {
    EXPECT_THAT(times, Each(testing::Ge(0)));
  } else {
    EXPECT_THAT(times, Each(-1));
    EXPECT_THAT(GLog::GetLogInfo(), HasSubstr("allows neither"));
  }
}

TEST_F(PingTest, SilenceGivesMinusOneOnceTheTimeIsUp) {
  const std::string address = SilentAddress();
  if (address.empty()) GTEST_SKIP() << "this machine cannot ping an IPv6 group";
  NetPing::Connect(address, [this](int time) { times.push_back(time); });
  RunSeconds(1.95f);
  EXPECT_THAT(times, IsEmpty());
  RunSeconds(0.1f);
  EXPECT_THAT(times, ElementsAre(-1));
}

TEST_F(PingTest, ASceneChangeEndsTheMeasurementsAndTheNextStartsAfresh) {
  Ping("127.0.0.1");
  engine::SceneManager::Load("next", engine::GameObject::CreateTemplate("next"),
                             engine::LoadSceneMode::Single);
  RunFrames();
  EXPECT_FALSE(engine::GameObject::Find("NETPING"));

  Ping("localhost");
  RunFrames(2);
  EXPECT_TRUE(engine::GameObject::Find("NETPING"));
  EXPECT_THAT(times, ElementsAre(-1));
  EXPECT_THAT(GLog::GetLogInfo(), HasSubstr("cannot ping \"localhost\": it is not an IP address"));
}

}  // namespace
}  // namespace tz
